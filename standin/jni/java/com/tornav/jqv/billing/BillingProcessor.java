package com.tornav.jqv.billing;

public class BillingProcessor {
    public static native boolean nativeOnDispatchEvent(String name, String data);
}
