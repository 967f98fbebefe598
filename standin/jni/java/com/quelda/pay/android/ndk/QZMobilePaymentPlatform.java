package com.quelda.pay.android.ndk;

import vardel.CallLog;

public class QZMobilePaymentPlatform {
    public static void initArgs() {
        CallLog.record("initArgs");
    }

    public static void addToMap(String key, String value) {
        CallLog.record("addToMap " + key + "=" + value);
    }

    public static void processPayment(String openId, String token, String locale, String item, int number) {
        CallLog.record("processPayment " + openId + " " + token + " " + locale + " " + item + " " + number);
    }

    public static void setEnvironment(int value) {
        CallLog.record("payment environment " + value);
    }
}
