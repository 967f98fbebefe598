package com.tornav.jqv.intent;

public class NativeIntent {
    public static String getCurrentURI() { return null; }
    public static native void nativeOnOpenURI(String uri);
}
