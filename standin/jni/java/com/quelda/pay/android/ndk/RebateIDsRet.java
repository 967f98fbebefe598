package com.quelda.pay.android.ndk;

public class RebateIDsRet {
    public int flag;
    public long[] ids;
}
