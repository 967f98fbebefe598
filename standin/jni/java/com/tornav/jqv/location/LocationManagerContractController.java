package com.tornav.jqv.location;

public class LocationManagerContractController {
    public static native void nativeLocationRequestCallbackFunction(boolean success, float latitude, float longitude);
    public static native void nativeDisabledLocationServiceCallbackFunction();
    public static native void nativeUsedMockLocationServiceCallbackFunction();
}
