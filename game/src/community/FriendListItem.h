/*
 * Declares one reusable row of the friend list, built on FriendRow, which loads the layout and
 * keeps it as the only child. When FriendRows is given this class as its Row, createView either
 * makes a row through create or passes a new parameter to updateinfo on a row handed back for
 * reuse. Once the list is laid out, actStartList walks the shown rows and starts each through
 * setRecordAction.
 */
#pragma once

#include "community/FriendListItemCreateParam.h"
#include "community/FriendRow.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace jqv::gui {
class Button;
class EventArgs;
class FaceIcon;
class Group;
class Image;
class Image9Slice;
class Label;
} // namespace jqv::gui

namespace jqv {

// One friend's row in the friend list's scroller; its parts depend on the list's view state.
class FriendListItem : public FriendRow {
public:
    static constexpr const char* kLayoutPath = "gui/community/friend/guiFriendListItem.lua";
    static constexpr float kFaceIconSize = 81.6f;

    // Autoreleased; null when the row layout or one of its parts is missing.
    static FriendListItem* create(const FriendListItemCreateParam& param);

    void onEnter() override;
    void onExit() override;

    // Also runs on a row that already shows another friend, so anything that depends on the
    // friend, the view state or the rank has to be overwritten, not just filled in when unset.
    void updateinfo(const FriendListItemCreateParam& param);
    const std::shared_ptr<FriendInfoListOne>& getInfoOne() const { return m_pInfoOne; }
    std::uint32_t getRank() const { return m_rank; }
    void setupFavorite();
    // FriendRows raises the delay by 0.04 per shown row, so the third row gets 0.08.
    void setRecordAction(float delay);
    void onEventBtn(gui::Component* pSender, gui::EventArgs* pArgs);

protected:
    FriendListItem() = default;
    ~FriendListItem() override = default;

private:
    using gui::Component::init;
    bool init(const FriendListItemCreateParam& param);
    bool initComponent();
    void setupView();
    void setupRank();
    void setupBG();
    void setupStatus();
    void setupQuestName();
    void setupFaceIcon();

    std::shared_ptr<FriendInfoListOne> m_pInfoOne;
    unsigned m_viewState = 0;
    std::function<void(const std::uint64_t&)> m_selectCallback;
    std::uint32_t m_rank = 0;
    gui::FaceIcon* m_pFaceIcon = nullptr;
    gui::Image* m_pImageRank = nullptr;
    gui::Image* m_pImageFavorite = nullptr;
    gui::Image9Slice* m_pImageCommentBackground = nullptr;
    gui::Button* m_pBtnBG = nullptr;
    gui::Label* m_pLabelName = nullptr;
    gui::Label* m_pLabelRank = nullptr;
    gui::Label* m_pLabelOverallPower = nullptr;
    gui::Label* m_pLabelJobName = nullptr;
    gui::Label* m_pLabelJobLevel = nullptr;
    gui::Label* m_pLabelQuestName = nullptr;
    gui::Label* m_pLabelClanName = nullptr;
    gui::Label* m_pLabelLogin = nullptr;
    gui::Label* m_pLabelParty = nullptr;
    gui::Label* m_pLabelComment = nullptr;
    gui::Group* m_pGroupLabelRank = nullptr;
    gui::Group* m_pGroupOverallPower = nullptr;
    gui::Group* m_pGroupQuest = nullptr;
    gui::Group* m_pGroupClan = nullptr;
    gui::Group* m_pGroupIcon = nullptr;
    gui::Group* m_pGroupComment = nullptr;
};

} // namespace jqv
