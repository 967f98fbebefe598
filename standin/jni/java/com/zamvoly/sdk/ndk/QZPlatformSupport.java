package com.zamvoly.sdk.ndk;

// The game platform's reports to native code, one result object each.
public class QZPlatformSupport {
    public static native void OnLoginNotify(Object ret);
    public static native void OnBindNotify(Object ret);
    public static native void OnGetPlatformSessionNotify(Object ret);
    public static native void OnWakeupNotify(Object ret);
    public static native void OnShareNotify(Object ret);
    public static native void OnShareCallback(Object ret);
    public static native void OnFacebookInfoNotify(Object ret);
    public static native void OnFeedbackNotify(Object ret);
    public static native void OnSetTagsNotify(Object ret);
    public static native void OnDeleteTagsNotify(Object ret);
    public static native void OnReceiveFriendsInfo(Object ret);
    public static native void OnReceiveGroupFriendsInfo(Object ret);
    public static native void OnReceiveFriendIDs(Object ret);
    public static native void OnReceiveAppFriendIDs(Object ret);
    public static native void OnReceiveFriendGroups(Object ret);
    public static native void OnReceiveAppFriendGroups(Object ret);
}
