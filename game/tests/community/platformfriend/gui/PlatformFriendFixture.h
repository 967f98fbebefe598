#pragma once

#include "../../CommunityBoardFixture.h"

#include "base/schedule/Synchronizer.h"
#include "community/platformfriend/gui/PlatformFriendList.h"
#include "community/platformfriend/gui/PlatformFriendRecord.h"
#include "platform/android/publisher_sdk/QZPlatformSupport.h"
#include "platform/android/publisher_sdk/QueldaWrapper.h"

#include "standin/java/DesktopAppsFlyer.h"
#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaCallers.h"
#include "standin/java/NativeEntries.h"
#include "standin/publisher/DesktopPublisherSdk.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace communitytest {

// The board's texts with the platform friend list's.
inline std::string platformFriendTexts()
{
    const std::string board = kBoardTexts;
    // Cuts the board texts at their last closing brace and adds two members; the final brace of
    // the added text closes the object again. It begins with a comma, so the board texts need at
    // least one member of their own.
    return board.substr(0, board.rfind('}')) +
           R"(,"platformfriend_noplayplayer":{"not_world":"Plays on world %d","not_registered":"Not playing yet"},
    "platformfriend_invite":{"title":"Come along","message":"Join me in the game"}})";
}

// The community views with the publisher SDK stand-in answering on its own thread (held until
// answerSdk()), the analytics helper beside it, the publisher wrapper over them and the platform
// friend list's layouts and pictures.
class PlatformFriendFixture : public CommunityBoardFixture {
protected:
    // Matched by index with the colours in startPlatformViews(), where the loop's count of 4 has
    // to follow any change to this list.
    static constexpr const char* kRowBackgrounds[] = {
        "gui/community/community01_normal.png", "gui/community/community01_rank1base.png",
        "gui/community/community01_rank2base.png", "gui/community/community01_rank3base.png"};

    PlatformFriendFixture()
    {
        addTable("community_texts", platformFriendTexts());
        m_layouts[jqv::PlatformFriendList::kLayoutPath] = layouts::platformFriendList();
        m_layouts[jqv::PlatformFriendRecord::kLayoutPath] = layouts::platformFriendRow();
        standin::JavaCallers::install(m_pJava);
        auto pEntries = std::make_unique<standin::NativeEntries>();
        // Results coming from the Java side enter the game through the same dispatch function for
        // every publisher callback.
        pEntries->publisher = [](standin::PublisherCallback callback, const standin::JValue& result) {
            QZ::QZPlatformSupport::dispatch(callback, result);
        };
        standin::NativeEntries::install(std::move(pEntries));
        jqv::schedule::Synchronizer::initialize();
        queldaWrapper::Init();
    }

    ~PlatformFriendFixture() override
    {
        // Undoes the constructor's steps in reverse, so the wrapper and the synchronizer end while
        // the native entries and Java callers are still installed.
        queldaWrapper::Terminate();
        jqv::schedule::Synchronizer::terminate();
        standin::NativeEntries::install(nullptr);
        standin::JavaCallers::install(nullptr);
    }

    void startPlatformViews()
    {
        // Comes before startViews() so that messages logged while the views start are captured as
        // well.
        log().captureEverySeverity();
        const engine::Color4B colours[] = {
            {90, 90, 90, 255}, {220, 180, 40, 255}, {180, 180, 190, 255}, {170, 110, 60, 255}};
        for (int index = 0; index < 4; ++index) {
            package().file(kRowBackgrounds[index], png(590, 112, colours[index]));
        }
        for (const char* path : {"gui/community/friend/community01_change01.png",
                                 "gui/community/friend/community01_change_tw.png"}) {
            package().file(path, png(4, 4, engine::Color4B(60, 70, 80, 255)));
        }
        startViews();
    }

    // Static because it is called to initialize m_sdk, before the constructor's body runs. With
    // holdAnswers set, answers wait until answerSdk() delivers them.
    static standin::DesktopPublisherSdk::Settings sdkSettings()
    {
        standin::DesktopPublisherSdk::Settings settings;
        settings.holdAnswers = true;
        return settings;
    }

    // The friends the SDK reports: one group with every user's open id.
    void scriptFriends(const std::vector<standin::DesktopPublisherSdk::FriendUser>& users)
    {
        std::vector<std::string> ids;
        ids.reserve(users.size());
        for (const auto& user : users) {
            ids.push_back(user.openId);
        }
        // The group's ids and the user details come from the same list, so each id in the group
        // has a matching user. An empty list gives a group with no ids.
        m_sdk.setFriendGroups(0, {{1, ids}});
        m_sdk.setFriendUsers(users);
    }

    // Delivers the SDK's waiting answers; the frames after hand them to the game.
    void answerSdk()
    {
        // The second round picks up answers to requests the game makes while handling the first,
        // which would otherwise stay pending.
        for (int round = 0; round < 2; ++round) {
            m_sdk.deliverPending();
            harness().step(2);
        }
    }

    // The invitations sent as "message|title"; the SDK takes the title first.
    std::vector<std::string> invitations() const
    {
        std::vector<std::string> sent;
        for (const auto& call : m_pJava->callsOf("QZSendRequestInvitationToFacebook")) {
            // Argument 0 is the title and argument 1 the message, so the fixture's own texts give
            // "Join me in the game|Come along".
            sent.push_back(call.arguments[1].asString() + "|" + call.arguments[0].asString());
        }
        return sent;
    }

    std::shared_ptr<standin::FakeJavaCaller> m_pJava = std::make_shared<standin::FakeJavaCaller>();
    standin::DesktopPublisherSdk m_sdk{*m_pJava, sdkSettings()};
    standin::DesktopAppsFlyer m_appsFlyer{*m_pJava};
};

// One element of the "quelda_char_list" answer's body.
inline std::string inGameFriend(const std::string& openID, bool registered, int world, std::uint64_t cuid,
                                int power, bool favorite = false)
{
    // Flags are written as 1 or 0, not as JSON booleans, and the cuid as a string that also forms
    // the name: cuid 42 gives "cuid":"42" and "name":"C42".
    return R"({"extra":{"openid":")" + openID + R"(","registered":)" + (registered ? "1" : "0") +
           R"(,"world":)" + std::to_string(world) + R"(},"base":{"cuid":")" + std::to_string(cuid) +
           R"(","name":"C)" + std::to_string(cuid) + R"(","jobid":3,"joblevel":12,"overallpower":)" +
           std::to_string(power) + R"(,"favorite":)" + (favorite ? "1" : "0") +
           R"(,"appearinfo":{"sex":1,"haircolor":4,"skincolor":2}}})";
}

// The header carries the player's own world while each element has its own, so a test can place
// friends in the same world or in another. With no elements the body is an empty array.
inline std::string inGameAnswer(int ownWorld, const std::vector<std::string>& elements)
{
    std::string body;
    for (const std::string& element : elements) {
        body += (body.empty() ? "" : ",") + element;
    }
    return R"({"header":{"world":)" + std::to_string(ownWorld) + R"(},"body":[)" + body + "]}";
}

} // namespace communitytest
