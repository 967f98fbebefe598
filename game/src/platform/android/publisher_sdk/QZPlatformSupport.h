#pragma once

#include "standin/java/JValue.h"
#include "standin/java/PublisherCallback.h"

namespace QZ {

class QZPlatform;

// The game platform's reports (the SDK's class QZPlatformSupport): each reads the fields of the
// SDK's result object into its record and hands it to the glue before returning. A null result
// object reads as one without fields. The SDK's thread.
class QZPlatformSupport {
public:
    // Routes a report of either support class to the process's glue.
    static void dispatch(standin::PublisherCallback callback, const standin::JValue& result);
    static void dispatch(QZPlatform& glue, standin::PublisherCallback callback,
                         const standin::JValue& result);

    static void OnLoginNotify(QZPlatform& glue, const standin::JValue& result);
    static void OnBindNotify(QZPlatform& glue, const standin::JValue& result);
    static void OnGetPlatformSessionNotify(QZPlatform& glue, const standin::JValue& result);
    static void OnWakeupNotify(QZPlatform& glue, const standin::JValue& result);
    static void OnShareNotify(QZPlatform& glue, const standin::JValue& result);
    static void OnShareCallback(QZPlatform& glue, const standin::JValue& result);
    static void OnFacebookInfoNotify(QZPlatform& glue, const standin::JValue& result);
    static void OnFeedbackNotify(QZPlatform& glue, const standin::JValue& result);
    static void OnSetTagsNotify(QZPlatform& glue, const standin::JValue& result);
    static void OnDeleteTagsNotify(QZPlatform& glue, const standin::JValue& result);
    static void OnReceiveFriendsInfo(QZPlatform& glue, const standin::JValue& result);
    static void OnReceiveGroupFriendsInfo(QZPlatform& glue, const standin::JValue& result);
    // The SDK's friend-id reports cross over: its own ids reach the observers as the app's, and
    // the other way round.
    static void OnReceiveFriendIDs(QZPlatform& glue, const standin::JValue& result);
    static void OnReceiveAppFriendIDs(QZPlatform& glue, const standin::JValue& result);
    static void OnReceiveFriendGroups(QZPlatform& glue, const standin::JValue& result);
    static void OnReceiveAppFriendGroups(QZPlatform& glue, const standin::JValue& result);
};

} // namespace QZ
