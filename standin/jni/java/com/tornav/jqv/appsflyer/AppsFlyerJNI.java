package com.tornav.jqv.appsflyer;

import java.util.Map;
import java.util.TreeMap;
import vardel.CallLog;

public class AppsFlyerJNI {
    public static void sendEvent(String name, Map<String, String> values) {
        CallLog.record("event " + name + " " + new TreeMap<>(values));
    }
}
