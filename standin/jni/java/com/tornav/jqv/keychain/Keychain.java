package com.tornav.jqv.keychain;

import java.util.HashMap;

public class Keychain {
    private static final HashMap<String, String> values = new HashMap<>();

    public static synchronized String read(String key, String fallback) {
        String value = values.get(key);
        return value == null ? fallback : value;
    }

    public static synchronized boolean write(String key, String value) {
        values.put(key, value);
        return true;
    }
}
