#pragma once

#include "base/json11/Json.h"
#include "testing/login/CharacterLook.h"
#include "testing/login/LocalLoginWorld.h"

namespace vardel::localworld {

// The community's web answers: the character has one friend, online now, in no quest, whose record and
// bare equipment its character popup shows; the quest chapter list learns that no friend has accepted a
// quest.
class CommunityWorld {
public:
    // The friend's character uid and name.
    static constexpr int kFriend = 303;
    static constexpr const char* kFriendName = "Rin";

    static void serve(testkit::LocalLoginWorld& world);
    // The look the character and the friend show on the field, and its record in the web answers,
    // which the face icons draw.
    static testkit::CharacterLook hunterLook();
    static json11::Json hunterLookRecord();
    // The community's record of the character the request targets: the friend's, else the world's own.
    static testkit::HttpAnswer characterDetail(const testkit::HttpRecordedRequest& request);
};

} // namespace vardel::localworld
