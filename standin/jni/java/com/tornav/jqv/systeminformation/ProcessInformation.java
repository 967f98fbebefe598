package com.tornav.jqv.systeminformation;

public class ProcessInformation {
    public static String getProcessMemoryInfo() {
        return "{\"native\":{\"limit\":4096000,\"used\":2048000,\"free\":2048000},"
            + "\"dalvik\":{\"limit\":100,\"total\":80,\"used\":50,\"free\":30}}";
    }
}
