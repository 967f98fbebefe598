package com.tornav.jqv;

public class JQVActivity {
    public static native int nativeOnTrimMemory();
    public static native boolean nativeIsJQVCnt();
}
