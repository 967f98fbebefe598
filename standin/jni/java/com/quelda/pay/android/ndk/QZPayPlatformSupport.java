package com.quelda.pay.android.ndk;

// The payment platform's reports to native code, one result object each.
public class QZPayPlatformSupport {
    public static native void OnPurchaseNotify(Object ret);
    public static native void OnRedeemNotify(Object ret);
    public static native void OnRebateOptionsNotify(Object ret);
    public static native void OnGetRebateIdList(Object ret);
}
