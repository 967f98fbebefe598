package com.zamvoly.sdk.ndk;

import vardel.CallLog;

// The SDK's game platform, as far as the tests need it: the saved login fills the native side's
// login record.
public class QZMobileGamePlatform {
    private static LoginRet saved;
    private static int environment;

    public static void login(int platform, String key) {
        CallLog.record("login " + platform + " " + key.length());
    }

    public static void shareTextIconToZamvoly(String title, String description, String tag, byte[] icon, int length) {
        CallLog.record("share " + title + " " + description + " " + tag + " " + java.util.Arrays.toString(icon) + " " + length);
    }

    public static synchronized void setEnvironment(int value) {
        environment = value;
        CallLog.record("game environment " + value);
    }

    public static synchronized int getEnvironment() {
        return environment;
    }

    // For the tests: a successful publisher-account login with one token.
    public static synchronized String remember(String openId) {
        saved = new LoginRet();
        saved.platform = 1;
        saved.openId = openId;
        saved.tokens.add(new TokenRet(1, "token-" + openId, 1234567890123L));
        return "ok";
    }

    public static synchronized boolean loadLastLoginInfo(LoginRet record) {
        if (saved == null) {
            return false;
        }
        record.platform = saved.platform;
        record.flag = saved.flag;
        record.openId = saved.openId;
        record.tokens = saved.tokens;
        return true;
    }
}
