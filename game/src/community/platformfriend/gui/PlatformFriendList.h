#pragma once

#include "community/platformfriend/gui/PlatformFriendInfo.h"
#include "community/platformfriend/gui/PlatformFriendListViewState.h"
#include "community/platformfriend/gui/PlatformFriendRecordCreateParam.h"
#include "community_model/CommunityLimits.h"
#include "gui/Scroller.h"
#include "gui/StlScrollDataContainer.h"
#include "network/rpc/AwaitedAnswer.h"
#include "network/rpc/RequestBinder.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QZ {
struct FriendGroupsRet;
struct GroupFriendsInfoRet;
} // namespace QZ

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Image;
} // namespace jqv::gui

namespace jqv {

class CommunityJoinCloseInfo;
class RpcAdvertisedApplicationResponse;

// The community board's publisher-platform friend tab: the player's friends on the publisher's
// platform, completed with their characters from the community web API, the ones who play on the
// player's world ranked by overall power. A button switches to the friends who do not play here;
// another invites the player's Facebook friends once the game server has recorded the request.
class PlatformFriendList : public engine::Ref {
public:
    using ListViewState = platform_friend::ListViewState;
    using BoardCallback = std::function<void(engine::Ref*)>;
    using RowData = StlScrollDataContainer<std::vector<std::shared_ptr<PlatformFriendRecordCreateParam>>>;
    using Friends = std::vector<std::shared_ptr<PlatformFriendInfo>>;
    using AdvertisedCallback = std::function<void(unsigned, const RpcAdvertisedApplicationResponse&)>;
    using Binder = rpc::RequestBinder<unsigned, const RpcAdvertisedApplicationResponse&>;

    static constexpr const char* kLayoutPath = "gui/community/platformfriend/guiPlatformFriendList.lua";
    static constexpr float kButtonPopUpSeconds = 0.2f;
    static constexpr int kAdvertisedKind = 2;
    static constexpr int kStatusTimedOut = 408;
    static constexpr const char* kNotSentKey = "platformFriendNotSent";

    static const char* viewStateImagePath(ListViewState viewState);

    // Autoreleased; null when the layout or one of its parts is missing. The load starts at once.
    static PlatformFriendList* create(BoardCallback boardCallback);

    gui::Component* getGUIRoot() const { return m_pRoot.get(); }
    // Stops every notice and listener; the board drops the list afterwards.
    void terminate();

    void recvSDKQueldaFriendID(const QZ::FriendGroupsRet& groups);
    void recvSDKQueldaFiendsInfo(const QZ::GroupFriendsInfoRet& info);
    void recvWEBInGameFriends(int status, const std::string& body);
    // Sorts the friends in game: the larger overall power first, then the larger id.
    static void compareOverallPower(Friends& friends);
    bool isFilter(const std::shared_ptr<PlatformFriendInfo>& pInfo) const;
    bool isRanking() const { return m_viewState == platform_friend::kListViewState_All; }
    void updateList();
    void updateViewState();

    void onTapViewChange(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapInvite(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackItemSelect(const std::uint64_t& cuid);
    void callbackCommunityJoinClose(engine::Ref* pCloseInfo);
    // True when the request went to the game server; one is in flight at a time.
    bool requestAdvertisedApplication(AdvertisedCallback callback);

    ListViewState getViewState() const { return m_viewState; }
    const Friends& getFriends() const { return m_friends; }
    const std::shared_ptr<RowData>& getRowData() const { return m_pRowData; }
    gui::Scroller* getScroller() const { return m_pScroller.get(); }
    gui::Button* getChangeButton() const { return m_pBtnViewChange; }
    gui::Button* getInviteButton() const { return m_pBtnInvite; }
    bool isInviting() const { return m_invitation.isOnItsWay(); }

protected:
    PlatformFriendList() = default;
    ~PlatformFriendList() override;

private:
    enum class SdkWait { None, Groups, Users };

    bool init(BoardCallback boardCallback);
    bool initComponent();
    void bindScroller();
    void unbindScroller();
    void initEvent();
    void terminateEvent();
    void initAct();
    void actStartChangeBtn();
    void actInviteBtn();
    void buttonEnabled(bool enabled);
    void setInviteUsable(bool usable);
    void requestQueldaFriendID();
    void requestInGameFriends(const std::vector<std::string>& openIDs);
    void awaitSdk(SdkWait wait);
    void sdkSilent();
    void mergeInGameFriends(const std::string& body);
    void reorderFriends();
    void notifyBoard(int status, bool loaded);
    void endInvitation();
    void sendInvitation();

    BoardCallback m_boardCallback;
    std::shared_ptr<Binder> m_pBinder;
    bool m_isListening = false;
    boost::signals2::scoped_connection m_disconnection;
    std::shared_ptr<RowData> m_pRowData;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Button* m_pBtnViewChange = nullptr;
    gui::Image* m_pImageViewState = nullptr;
    engine::RefPtr<gui::Scroller> m_pScroller;
    gui::Button* m_pBtnInvite = nullptr;
    Friends m_friends;
    ListViewState m_viewState = platform_friend::kListViewState_All;
    SdkWait m_sdkWait = SdkWait::None;
    rpc::AwaitedAnswer m_sdkAnswer{log::Community,
                                   "[ PlatformFriendList ] the publisher platform did not answer",
                                   community::kAnswerDeadlineSeconds};
    bool m_buttonsEnabled = false;
    rpc::AwaitedAnswer m_invitation{log::Community,
                                    "[ PlatformFriendList ] the invitation request was not answered",
                                    community::kAnswerDeadlineSeconds};
};

} // namespace jqv
