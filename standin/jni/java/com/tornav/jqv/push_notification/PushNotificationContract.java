package com.tornav.jqv.push_notification;

public class PushNotificationContract {
    public static native void nativeOnRegistered(int result, String deviceID);
}
