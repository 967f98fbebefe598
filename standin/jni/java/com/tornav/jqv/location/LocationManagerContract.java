package com.tornav.jqv.location;

public class LocationManagerContract {
    // The starts and stops asked, as "start(flag)" and "stop" joined by ";".
    public static String calls = "";

    public static synchronized void startUpdatingLocation(boolean flag) { calls += "start(" + flag + ");"; }
    public static synchronized void stopUpdatingLocation() { calls += "stop;"; }
}
