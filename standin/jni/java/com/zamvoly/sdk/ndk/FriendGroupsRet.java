package com.zamvoly.sdk.ndk;

import java.util.Vector;

public class FriendGroupsRet {
    public int flag;
    public Vector<FriendGroup> groups;
}
