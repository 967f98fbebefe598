package com.zamvoly.sdk.ndk;

import java.util.Vector;

public class FriendGroup {
    public int platform;
    public Vector<String> ids;

    public FriendGroup(int platform, Vector<String> ids) {
        this.platform = platform;
        this.ids = ids;
    }
}
