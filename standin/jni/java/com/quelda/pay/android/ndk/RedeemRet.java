package com.quelda.pay.android.ndk;

import java.util.List;

public class RedeemRet {
    public int flag;
    public List<RedeemItem> redeemItems;
}
