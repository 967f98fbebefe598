package com.quelda.pay.android.ndk;

public class PurchaseRet {
    public int flag;
    public String transactionId;
    public int transactionStatus;
    public int resultCode;
    public String name;
    public String icon;
    public int appPoints;
    public String buyerId;
    public int errorCode;
    public String exceptionMessage;
    public long rebateCardId;
    public int remainingDays;
}
