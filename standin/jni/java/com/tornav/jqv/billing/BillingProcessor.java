package com.tornav.jqv.billing;

public class BillingProcessor {
    private static final BillingProcessor instance = new BillingProcessor();
    // The calls this side received, as "method(arguments)" joined by ";".
    public static String calls = "";

    public static native boolean nativeOnDispatchEvent(String name, String data);

    public static BillingProcessor getInstance() { return instance; }

    public static String takeCalls() { String taken = calls; calls = ""; return taken; }

    public synchronized void getAvailableProducts(String ids) { calls += "getAvailableProducts(" + ids + ");"; }
    public synchronized void requestBilling(String id, int code) { calls += "requestBilling(" + id + "," + code + ");"; }
    public synchronized void consumePurchase(String id) { calls += "consumePurchase(" + id + ");"; }
    public String[] getPurchasesInArray() {
        return new String[] {"{\"orderId\":\"\uD83D\uDE00\"}", "{\"orderId\":\"2\"}"};
    }
    public String getPurchases() { return "[]"; }
    public String getPurchaseSignature(String id) { return id.equals("none") ? null : "sig-" + id; }
}
