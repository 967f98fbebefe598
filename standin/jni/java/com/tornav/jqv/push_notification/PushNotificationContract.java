package com.tornav.jqv.push_notification;

public class PushNotificationContract {
    private static final PushNotificationContract instance = new PushNotificationContract();
    public static String senderId = "";

    public static native void nativeOnRegistered(int result, String deviceID);

    public static PushNotificationContract getInstance() { return instance; }

    public boolean registerDevice() { return true; }
    public boolean unregisterDevice() { return false; }
    public void setSenderID(String id) { senderId = id; }
    public static String getSenderId() { return senderId; }
}
