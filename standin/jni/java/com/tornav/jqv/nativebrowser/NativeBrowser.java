package com.tornav.jqv.nativebrowser;

public class NativeBrowser {
    public static String lastUrl = "";

    public static boolean open(String url) { lastUrl = url; return true; }
}
