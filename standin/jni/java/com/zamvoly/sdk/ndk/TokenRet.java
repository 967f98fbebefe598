package com.zamvoly.sdk.ndk;

public class TokenRet {
    public int type;
    public String value;
    public long expiration;

    public TokenRet(int type, String value, long expiration) {
        this.type = type;
        this.value = value;
        this.expiration = expiration;
    }
}
