package com.zamvoly.sdk;

import vardel.CallLog;

public class QZPlatform {
    public static void __QZPushRegister(String openId, String title) {
        CallLog.record("push register " + openId + " " + title);
    }

    public static void __QZPushScheduleLocal(long fireTime, String message, String title, int id) {
        CallLog.record("push local " + fireTime + " " + message + " " + title + " " + id);
    }
}
