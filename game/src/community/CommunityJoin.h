#pragma once

#include "community/NewestWebAnswer.h"
#include "community/SocialRequest.h"
#include "community_model/CommunityCharInfo.h"
#include "community_model/CommunityLimits.h"
#include "hud/MenuContentWindow.h"
#include "hud/port/CommunityJoinOpenInfo.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "network/ReceiveEventType.h"
#include "network/rpc/AwaitedAnswer.h"
#include "quest/QuestEventType.h"

#include "engine/base/RefPtr.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace json11 {
class Json;
}

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class FaceIcon;
class Group;
class Image;
class Image9Slice;
class Label;
} // namespace jqv::gui

namespace jqv::chat {
class ChatGroupInfo;
class Group;
} // namespace jqv::chat

namespace jqv {

class GroupChatLogSelectWindow;
class ItemOne;
class CommunityQuestWarp_Response;
class MercenaryListBody;
class QuestAcceptResponse;
class QuestRetireResponse;

// The popup of one character opened from every list: its detail from the community web API and the
// social actions (friend, favourite, party, direct chat, black list, status window). Every request
// it waits for ends as a failure after the answer deadline, and only the answers of the newest
// target's requests are applied.
class CommunityJoin : public MenuContentWindow {
public:
    static constexpr const char* kLayoutPath = "gui/community/detail/guiCommunityJoin.lua";
    static constexpr float kOpenSeconds = 0.4f;
    static constexpr float kCloseSeconds = 0.15f;
    static constexpr float kBackgroundHeight = 920.0f;
    static constexpr float kShortBackgroundHeight = 600.0f;
    static constexpr float kShortCommentCut = 53.0f;
    static constexpr float kShortStatusCut = 70.0f;
    static constexpr float kShortLineCut = 60.0f;
    static constexpr float kFaceIconSize = 81.6f;

    using CommunityJoinOpenInfo = jqv::CommunityJoinOpenInfo;
    using CommunityJoinCloseInfo = jqv::CommunityJoinCloseInfo;

    enum BtnKind {
        kBtnKind_Warp = 0,
        kBtnKind_Party = 1,
        kBtnKind_FriendEntry = 2,
        kBtnKind_FavoriteEntry = 3,
        kBtnKind_FavoriteRemove = 4,
        kBtnKind_Chat = 6,
        kBtnKind_Detail = 7,
        kBtnKind_FriendRemove = 8,
        kBtnKind_BlackList = 9,
    };

    // The image base name of a button kind.
    static std::string btnBaseName(BtnKind kind);

    // Re-targets the open popup of this class, or queues its creation; false when nothing happens.
    static bool createOrOpen(const engine::Rect& rect, CommunityJoinOpenInfo* pInfo);
    // Autoreleased; null when the layout or one of its parts is missing.
    static CommunityJoin* create(const engine::Rect& rect, CommunityJoinOpenInfo* pInfo);
    static CommunityJoin* create(const engine::Rect& rect, const engine::RefPtr<CommunityJoinOpenInfo>& pInfo)
    {
        return create(rect, pInfo.get());
    }

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, CommunityJoinOpenInfo* pInfo);
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    // The linked windows that close with the popup.
    virtual void closeLinkWindow();

    void openUI(CommunityJoinOpenInfo* pInfo);
    void closeUI();
    void updateInfo(std::uint64_t cuid, int communityType);
    void releaseCommunityJoin();

    void callbackCharDetail(int status, const std::string& body);
    // Rebuilds both equipment icons from an item answer.
    void callbackItemInfo(int status, const std::string& body);
    bool isOwn() const;
    // The group chosen in the selection window: checks membership and room, then invites. Answers
    // false, so that the window stays open for another choice.
    bool onCloseGroupChatLogSelectWindow(const chat::Group& group, const chat::ChatGroupInfo& groupInfo,
                                         const std::shared_ptr<GroupChatLogSelectWindow>& pSelectWindow);

    std::uint64_t getTargetCUID() const { return m_targetCUID; }
    int getCommunityType() const { return m_communityType; }
    int getDisableButtons() const { return m_disableButtons; }
    bool isFriend() const { return m_isFriend; }
    bool isFavorite() const { return m_isFavorite; }
    bool isDetailLoaded() const { return m_isDetailLoaded; }
    bool isFriendRequesting() const { return m_requests[kRequest_Friend].isOnItsWay(); }
    bool isFavoriteRequesting() const { return m_requests[kRequest_Favorite].isOnItsWay(); }
    bool isBlackListRequesting() const { return m_requests[kRequest_BlackList].isOnItsWay(); }
    bool isWarpRequesting() const { return m_warpRequest.isOnItsWay(); }
    const CommunityCharInfo& getCharInfo() const { return m_charInfo; }
    const std::shared_ptr<ItemOne>& getWeaponItem() const { return m_weaponItem; }
    const std::shared_ptr<ItemOne>& getArmorItem() const { return m_armorItem; }
    const std::vector<std::shared_ptr<EquipmentIcon>>& getEquipmentIcons() const { return m_equipmentIcons; }
    gui::Component* getRoot() const { return m_pRoot.get(); }

    static bool s_isViewFullComment;

protected:
    CommunityJoin() = default;

private:
    enum Request { kRequest_Friend, kRequest_Favorite, kRequest_BlackList, kRequestCount };

    bool initComponent();
    void reqCharDetail();
    void updateView();
    void reqItemInfo();
    // true when the first record became the weapon icon, false when it could not.
    bool setupItemIconWeapon(const json11::Json& items);
    // true when a record of an upper protector became the armour icon, false when none did.
    bool setupItemIconArromorUpper(const json11::Json& items);
    using ButtonHandler = void (CommunityJoin::*)(gui::Component*, gui::EventArgs*);
    // Unlocks the icon, shows the item in it and opens the item's detail through `onTap`.
    void setupItemIcon(EquipmentIcon& icon, const ItemOne& item, ButtonHandler onTap);
    EquipmentIcon* createItemIcon(gui::Group* pGroup);
    void itemIconEmpty(gui::Group* pGroup, EquipmentIcon::EmptyIconType type);
    void openEquipmentDetail(const std::shared_ptr<ItemOne>& pItem);
    void callbackWeaponItemIconTap(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackArromorItemIconTap(gui::Component* pSender, gui::EventArgs* pArgs);
    void setupInfo();
    void setupComment();
    void setupFavoriteMark();
    void setupFaceIcon();
    void setupBtn();
    void setupBtnWarp();
    void setupBtnParty();
    void setupBtnFriend();
    void setupBtnFavorite();
    void setupBtnBlackList();
    void setupBtnInviteToGroupChat();
    void setupBtnHiddenAll();
    bool isDisabled(int mask) const { return (m_disableButtons & mask) != 0; }
    void btnTouchEnabled(gui::Button* pButton, bool enabled, BtnKind kind);
    void setCloseButtonUsable(bool usable);
    bool isRequesting() const;

    // Sends the request about the shown character over `send` and disables its button; nothing while
    // one of its kind is on its way or without a contract.
    template <class Send> void sendRequest(Request request, gui::Button* pButton, BtnKind kind, Send send);
    void startRequest(Request request);

    // The twelve buttons with their touch-up-inside handlers.
    std::array<std::pair<gui::Button*, ButtonHandler>, 12> buttonHandlers() const;
    void registerHandlers();
    void registerAnswers();
    // `recv` learns whether the awaited request succeeded for the character shown now; an answer of
    // another class counts as a failure.
    template <class Answer>
    void listenForResult(ReceiveEventType kind, Request request, void (CommunityJoin::*recv)(bool));
    template <class Answer>
    void listenForQuestAnswer(QuestEventType type, void (CommunityJoin::*recv)(const Answer*));
    void unregisterHandlers();
    void callbackBtnClose(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnFriendEntry(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnFriendRemove(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnFavoriteEntry(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnFavoriteRemove(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnNGAppend(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnParty(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnChat(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnDetail(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnSwitchComment(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnWarp(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnInviteToGroupChat(gui::Component* pSender, gui::EventArgs* pArgs);
    static void showInvitationNotice(const std::string& text,
                                     const std::shared_ptr<GroupChatLogSelectWindow>& pWindow);
    void startWarpAcceptance();
    void callbackBtnWarpRetire(int action);
    void callbackBtnMercenaryItem(const MercenaryListBody& mercenary);
    void callbackBtnMercenaryClose();
    void callbackAcceptClose();
    void openQuestAccept(int questID, const MercenaryListBody& mercenary);
    // Null for an answer of another class.
    void recvCommunityQuestWarpResponse(const CommunityQuestWarp_Response* pAnswer);
    void recvCommunityWarpQuestRetireResponse(const QuestRetireResponse* pAnswer);
    void recvCommunityQuestAcceptResponse(const QuestAcceptResponse* pAnswer);
    void callbackLoadTextQuestRetireError();
    void callbackBtnRetireError(int action);
    void callbackBtnQuestAcceptError(int action);
    void startWarpRequest();
    void finishWarpRequest();
    void closeWithBoard();
    // The front HUD's target rectangle, or the popup's own without a front HUD.
    engine::Rect getHudTargetRect() const;
    void setPopupTouchable(bool touchable);
    void recvFriendAdd(bool succeeded);
    void recvFriendDelete(bool succeeded);
    void recvFavoriteRegister(bool succeeded);
    void recvFavoriteUnregister(bool succeeded);
    void showRelation();
    void recvQuestData();
    void callbackCloseAct();

    engine::RefPtr<gui::Component> m_pRoot;
    gui::Group* m_pGroupContents = nullptr;
    gui::Group* m_pGroupInfo = nullptr;
    gui::Group* m_pGroupLoading = nullptr;
    gui::Group* m_pGroupQuest = nullptr;
    gui::Group* m_pGroupStatusElement = nullptr;
    gui::Group* m_pGroupComment = nullptr;
    gui::Group* m_pGroupIcon = nullptr;
    gui::Group* m_pGroupEquipIcon1 = nullptr;
    gui::Group* m_pGroupEquipIcon2 = nullptr;
    gui::Label* m_pLabelLoading = nullptr;
    gui::Label* m_pLabelRank = nullptr;
    gui::Label* m_pLabelName = nullptr;
    gui::Label* m_pLabelClan = nullptr;
    gui::Label* m_pLabelJob = nullptr;
    gui::Label* m_pLabelLevel = nullptr;
    gui::Label* m_pLabelQuest = nullptr;
    gui::Label* m_pLabelOverallpower = nullptr;
    gui::Label* m_pLabelAttack = nullptr;
    gui::Label* m_pLabelDefense = nullptr;
    gui::Label* m_pLabelMagicAttack = nullptr;
    gui::Label* m_pLabelMagicDefense = nullptr;
    gui::Label* m_pLabelFire = nullptr;
    gui::Label* m_pLabelWater = nullptr;
    gui::Label* m_pLabelEarth = nullptr;
    gui::Label* m_pLabelWind = nullptr;
    gui::Label* m_pLabelDark = nullptr;
    gui::Label* m_pLabelLight = nullptr;
    gui::Label* m_pLabelPartySkillName = nullptr;
    gui::Label* m_pLabelCommentShort = nullptr;
    gui::Label* m_pLabelCommentFull = nullptr;
    gui::Image9Slice* m_pImageBG = nullptr;
    gui::Image9Slice* m_pImageStatusParam = nullptr;
    gui::Image9Slice* m_pImageLine2 = nullptr;
    gui::Image* m_pImageRecommend = nullptr;
    gui::Button* m_pBtnFavoriteEntry = nullptr;
    gui::Button* m_pBtnFavoriteRemove = nullptr;
    gui::Button* m_pBtnFriendEntry = nullptr;
    gui::Button* m_pBtnFriendRemove = nullptr;
    gui::Button* m_pBtnParty = nullptr;
    gui::Button* m_pBtnChat = nullptr;
    gui::Button* m_pBtnDetail = nullptr;
    gui::Button* m_pBtnClose = nullptr;
    gui::Button* m_pBtnWarp = nullptr;
    gui::Button* m_pBtnNGAppend = nullptr;
    gui::Button* m_pBtnInviteToGroupChat = nullptr;
    gui::Button* m_pBtnSwitchComment = nullptr;
    gui::FaceIcon* m_pFaceIcon = nullptr;

    std::uint64_t m_targetCUID = 0;
    int m_communityType = CommunityJoinOpenInfo::kCommunityType_None;
    int m_disableButtons = 0;
    engine::RefPtr<engine::Ref> m_pCloseTarget;
    CommunityJoinOpenInfo::CloseCallback m_closeCallback;
    CommunityCharInfo m_charInfo;
    bool m_isFriend = false;
    bool m_isFavorite = false;
    bool m_isDetailLoaded = false;
    // The friend add or delete, the favourite register or unregister, the black-list append.
    std::array<SocialRequest, kRequestCount> m_requests{{
        SocialRequest{"[ CommunityJoin ] no answer to the friend request"},
        SocialRequest{"[ CommunityJoin ] no answer to the favourite request"},
        SocialRequest{"[ CommunityJoin ] no answer to the black list append"},
    }};
    // A warp, a retirement or the acceptance the warp started is under way.
    rpc::AwaitedAnswer m_warpRequest{log::Community, "[ CommunityJoin ] no answer to the warp",
                                     community::kAnswerDeadlineSeconds};
    // Only the newest target's detail and items are shown; a detail that never comes is a failed one.
    NewestWebAnswer m_detailAnswer{"[ CommunityJoin ] no character detail"};
    NewestWebAnswer m_itemAnswer;
    rpc::AwaitedAnswer m_questDataAnswer{log::Community, "[ CommunityJoin ] no quest data",
                                         community::kAnswerDeadlineSeconds};
    bool m_isListeningOwnStatus = false;
    std::shared_ptr<ItemOne> m_weaponItem;
    std::shared_ptr<ItemOne> m_armorItem;
    std::vector<std::shared_ptr<EquipmentIcon>> m_equipmentIcons;
    float m_commentHeight = 0.0f;
    float m_statusParamTop = 0.0f;
    float m_line2Top = 0.0f;
};

} // namespace jqv
