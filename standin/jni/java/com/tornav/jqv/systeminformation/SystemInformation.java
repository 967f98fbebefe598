package com.tornav.jqv.systeminformation;

public class SystemInformation {
    public static boolean sleepable = true;

    public static String getOSVersion() { return "Android 14"; }
    public static String getDeviceModel() { return "Pixel"; }
    public static void setDeviceSleepable(boolean value) { sleepable = value; }
}
