#pragma once

#include "hud/MenuContentWindow.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <array>
#include <memory>
#include <string>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Group;
class Image;
class Image9Slice;
class Label;
class Tab;
} // namespace jqv::gui

namespace jqv {

class AreaList;
class ClanList;
class FriendList;
class PartyList;
class PlatformFriendList;

// The community window of the front HUD: five tabs, each showing one list view in the same area,
// with a message for an empty or failed list. The tabs stay untouchable while a list loads; the
// game server is told while the board is open.
class CommunityBoard : public MenuContentWindow {
public:
    enum BoardType : int {
        kBoardType_PlatformFriend = 0,
        kBoardType_Friend = 1,
        kBoardType_Party = 2,
        kBoardType_Clan = 3,
        kBoardType_Area = 4,
        kBoardType_Count = 5,
    };

    // What a list view hands the board after it (re)built its rows. Autoreleased by its sender.
    class ListViewUpdateParam : public engine::Ref {
    public:
        static ListViewUpdateParam* create(BoardType boardType, int listCount, int status, bool isPlainList,
                                           int filterIndex);

        BoardType m_boardType = kBoardType_Friend;
        int m_listCount = 0;
        // The web answer's status behind the list; 200 is success.
        int m_status = 0;
        // True after a list answer, false after the view applied a filter of its own.
        bool m_isPlainList = true;
        int m_filterIndex = 0;

    protected:
        ListViewUpdateParam() = default;
        ~ListViewUpdateParam() override = default;
    };

    static constexpr const char* kLayoutPath = "gui/community/guiCommunityBoard.lua";
    static constexpr const char* kTextTable = "community_texts";
    static constexpr unsigned kObjectStateFlag = 4;
    static constexpr float kMessageFadeSeconds = 0.3f;
    static constexpr float kTitleSlideSeconds = 0.2f;
    static constexpr float kTabPopUpSeconds = 0.15f;

    // Autoreleased; null when the window cannot be set up.
    static CommunityBoard* create(const engine::Rect& rect);

    static std::string getNotListMessage(BoardType type);
    static std::string getNotFilterListMessage(BoardType type, int filterIndex);
    static const char* titleImagePath(BoardType type);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void changeType(BoardType type);
    void callbackListViewUpdate(engine::Ref* pObject);
    void tabTouchEnabled(bool on);
    void btnTouchEnabled(bool on);

    void callbackBtnPlatformFriend(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnFriend(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnParty(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnClan(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnArea(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnClose(gui::Component* pSender, gui::EventArgs* pArgs);

    BoardType getBoardType() const { return m_boardType; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::Tab* getTab(BoardType type) const { return m_tabs.at(type); }
    gui::Group* getGroupList() const { return m_pGroupList; }
    gui::Image9Slice* getInfoMessage() const { return m_pInfoMessage; }
    gui::Label* getLabelMessage() const { return m_pLabelMessage; }
    FriendList* getFriendList() const { return m_pFriendList.get(); }
    ClanList* getClanList() const { return m_pClanList.get(); }
    PartyList* getPartyList() const { return m_pPartyList.get(); }
    AreaList* getAreaList() const { return m_pAreaList.get(); }
    PlatformFriendList* getPlatformFriendList() const { return m_pPlatformFriendList.get(); }

protected:
    CommunityBoard() = default;
    ~CommunityBoard() override;

private:
    bool initComponent();
    void setupBoard();
    void setupTitleImage();
    void releaseList();
    void createListView();
    void initAct();
    void actStartTitle();
    void actStartBtn();
    void callbackEndAct() {}
    void showMessage(const std::string& text, bool visible);
    static void sendObjectState(bool on);

    BoardType m_boardType = kBoardType_Friend;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::Image* m_pImageTitle = nullptr;
    gui::Image* m_pImageTitleName = nullptr;
    gui::Button* m_pBtnEnd = nullptr;
    std::array<gui::Tab*, kBoardType_Count> m_tabs{};
    gui::Group* m_pGroupList = nullptr;
    gui::Image9Slice* m_pInfoMessage = nullptr;
    gui::Label* m_pLabelMessage = nullptr;
    std::shared_ptr<FriendList> m_pFriendList;
    std::shared_ptr<PlatformFriendList> m_pPlatformFriendList;
    std::shared_ptr<ClanList> m_pClanList;
    std::shared_ptr<PartyList> m_pPartyList;
    std::shared_ptr<AreaList> m_pAreaList;
};

} // namespace jqv
