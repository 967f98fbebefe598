package com.zamvoly.sdk.ndk;

import java.util.Vector;

public class LoginRet {
    public int platform;
    public int flag;
    public String openId;
    public Vector<TokenRet> tokens = new Vector<>();
}
