package com.tornav.jqv;

public class FontUtility {
    public static String lastText = "";

    public static int MeasureText(String text, String fontName, int fontSize, int width, int height) {
        lastText = text;
        return (200 << 16) | 50;
    }
}
