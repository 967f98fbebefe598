/*
 * Declares the friends view together with the state its callbacks share. create() starts the
 * friend request at once, setCallback() names the receiver of the list reports, and
 * releaseFeiendList() ends the work. In between, m_viewState and m_pFriendInfo are the inputs from
 * which setupList() derives the contents of m_pRowData.
 */
#pragma once

#include "community/FriendListItemCreateParam.h"
#include "community/ListViewCallback.h"
#include "community_model/FriendInfo.h"
#include "gui/Scroller.h"
#include "gui/StlScrollDataContainer.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Group;
class Image;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

class CommunityJoinCloseInfo;

// The friends tab's view: the own friends in a scroller, in one of three view states (everyone by
// overall power, friends in a quest, favourites), cycled with a button.
class FriendList : public engine::Ref {
public:
    // The values index the image path table and set the order of the change button. FriendListItem
    // and community_ranks test them as plain numbers (0 for All, 1 for Quest), so renumbering has
    // to be done there too.
    enum ViewState : unsigned {
        kViewState_All = 0,
        kViewState_Quest = 1,
        kViewState_Favorite = 2,
        kViewState_Count = 3,
    };
    using RowData = StlScrollDataContainer<std::vector<std::shared_ptr<FriendListItemCreateParam>>>;

    static constexpr const char* kLayoutPath = "gui/community/friend/guiFriendList.lua";
    static constexpr float kChangeHoldSeconds = 0.5f;
    static constexpr const char* kHoldKey = "friendListChangeHold";

    static const char* viewStateImagePath(unsigned viewState);

    // Autoreleased; null when the layout or one of its parts is missing.
    static FriendList* create(gui::Component* pParent);

    gui::Component* getGUIRoot() const { return m_pRoot.get(); }
    // Reports made while no callback is set are dropped, not kept for later.
    template <class T> void setCallback(T* pTarget, void (T::*member)(engine::Ref*))
    {
        m_update.set(pTarget, member);
    }
    // Afterwards setupList() and report() do nothing, but m_pRoot still holds the layout.
    void releaseFeiendList();

    void responseFriendInfo(int status, const std::shared_ptr<FriendInfo>& pInfo);
    void updateView(engine::Ref* pObject);
    void setupList();
    void onCallBackBtnTouchChange(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackItemSelect(const std::uint64_t& cuid);
    void callbackCommunityJoinClose(CommunityJoinCloseInfo* pInfo);

    unsigned getViewState() const { return m_viewState; }
    const std::shared_ptr<RowData>& getRowData() const { return m_pRowData; }
    gui::Scroller* getScroller() const { return m_pScroller.get(); }
    gui::Button* getChangeButton() const { return m_pBtnChange; }

protected:
    FriendList() = default;
    ~FriendList() override;

private:
    bool init(gui::Component* pParent);
    bool initComponent();
    void setupViewState();
    void bindScroller();
    void unbindScroller();
    void reqFriendList();
    bool isFilter(const FriendInfoListOne& row) const;
    void sortList(std::vector<std::shared_ptr<FriendInfoListOne>>& rows) const;
    static bool compareOverallPower(const FriendInfoListOne& a, const FriendInfoListOne& b);
    static bool compareQuestID(const FriendInfoListOne& a, const FriendInfoListOne& b, int activeQuestID);
    static bool compareFriendShip(const FriendInfoListOne& a, const FriendInfoListOne& b);
    void buttonEnabled(bool enabled);
    void changeBtnHoldOn();
    void changeBtnHoldOff(float dt);
    void report(int status, bool isPlainList);
    void initAct();

    gui::Component* m_pParent = nullptr;
    // Holds the component tree in which the bare part pointers below were found.
    engine::RefPtr<gui::Component> m_pRoot;
    // Shared with the bound scroller; null after releaseFeiendList().
    std::shared_ptr<RowData> m_pRowData;
    ListViewCallback m_update;
    unsigned m_viewState = kViewState_All;
    // Null until the first answer, and also when a request brings no data.
    std::shared_ptr<FriendInfo> m_pFriendInfo;
    // Status of the friend request, kept until updateView() reports it.
    int m_status = 0;
    // True exactly while the quest listener is registered, so the release and the destructor do
    // not both remove it.
    bool m_isListening = false;
    gui::Group* m_pGroupViewState = nullptr;
    gui::Button* m_pBtnChange = nullptr;
    gui::ScrollArea* m_pScrollAreaList = nullptr;
    gui::Image* m_pImageViewState = nullptr;
    engine::RefPtr<gui::Scroller> m_pScroller;
};

} // namespace jqv
