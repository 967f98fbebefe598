package com.quelda.pay.android.ndk;

public class RedeemItem {
    public long rebateId;
    public int appPoints;
    public int remainingDays;

    public RedeemItem(long rebateId, int appPoints, int remainingDays) {
        this.rebateId = rebateId;
        this.appPoints = appPoints;
        this.remainingDays = remainingDays;
    }
}
