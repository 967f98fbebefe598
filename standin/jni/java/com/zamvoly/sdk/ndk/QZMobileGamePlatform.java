package com.zamvoly.sdk.ndk;

// The SDK's game platform, as far as the tests need it: the saved login fills the native side's
// login record.
public class QZMobileGamePlatform {
    private static LoginRet saved;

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
