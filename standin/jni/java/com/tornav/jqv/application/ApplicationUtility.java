package com.tornav.jqv.application;

public class ApplicationUtility {
    public static int exits = 0;
    public static String lastActionView = "";

    public static String getPackageName() { return "com.tornav.jqv\uD83D\uDE00"; }
    public static String getStoreVersion() { return "1.2.0"; }
    public static String getServiceVersion() { return "120"; }
    public static String getDataDirectory() { return "/data/jqv/"; }
    public static String getCacheDirectory() { return "/cache/jqv/"; }
    public static String getTmpDirectory() { return "/tmp/jqv/"; }
    public static void exit() { exits++; }
    public static boolean startActionView(String url) { lastActionView = url; return true; }
    public static boolean openOtherAppcationActionView(String packageName, String uri) { return false; }
    public static int exitCount() { return exits; }
}
