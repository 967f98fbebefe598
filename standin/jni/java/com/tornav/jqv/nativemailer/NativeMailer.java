package com.tornav.jqv.nativemailer;

public class NativeMailer {
    public static boolean open(String address, String subject, String body) { return address != null; }
}
