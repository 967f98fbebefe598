/*
 * Declares the board window with its layout sizes, its public event handlers and the state they
 * share. create and init set up the parts and the data; onEnter and onExit then attach and detach
 * the scroller and the listeners. The mercenary and accept handlers depend on m_selectedQuestID,
 * which a tap on a row sets first. Title, number and list follow from the kind and chapter ID
 * given to updateInfo.
 */
#pragma once

#include "base/utility/MultiID.h"
#include "field_window/mercenary/MercenaryListBody.h"
#include "gui/StlScrollDataContainer.h"
#include "hud/MenuContentWindow.h"
#include "hud/NotifyWindow.h"
#include "quest_gui/board/QuestBoardListItem.h"
#include "quest_gui/board/QuestBoardOpenInfo.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include "protocol/common/t_CUID.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv::gui {
class BMFontLabelNumber;
class Button;
class EventArgs;
class Group;
class Image;
class Label;
class Scroller;
} // namespace jqv::gui

namespace jqv {

// The issued quests of one chapter, one row each. A row leads on to the mercenary selection or the
// accept window; the board opens the room selection the accept window asks for and shows the
// server's refusals of an accept.
class QuestBoard : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestBoard.lua";
    static constexpr float kRowWidth = 602.0f;
    static constexpr float kRowHeight = 108.0f;
    static constexpr float kRowDelayStep = 0.04f;
    // Room for the chapter name; setupTitle takes the chapter number's width off it for kind 0 and
    // scales a longer name down.
    static constexpr float kNameWidth = 330.0f;

    using OpenInfo = QuestBoardOpenInfo;
    using RowList = std::vector<std::shared_ptr<QuestBoardListItem::CreateInfo>>;
    using RowData = StlScrollDataContainer<RowList>;
    using Characters = std::vector<GmClProto::t_CUID>;

    // Autoreleased; null when the layout or a part is missing.
    static QuestBoard* create(const engine::Rect& rect, const std::shared_ptr<OpenInfo>& pOpenInfo);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, const std::shared_ptr<OpenInfo>& pOpenInfo);
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    // Fills the title, background and rows but starts neither music nor animation, which openUI
    // does.
    void updateInfo(std::int32_t kind, std::int32_t chapterID);
    void openUI();
    void closeUI();
    void componentEnable(bool on);

    void onTouchQuestItem(int questID);
    void onHoldQuestItem(int questID);
    void onTouchMercenaryItem(const MercenaryListBody& body);
    void onTouchQuestAcceptRoomSelect(unsigned enchantFlags, unsigned bonusBits,
                                      const Characters& bonusPlayers);
    void recvQuestAccept_Response(engine::Ref* pObject);
    void eventUpdateViewList(engine::Ref* pObject);
    void callbackBtnAcceptError(NotifyWindow::NotifyWindowButtonAction action);

    std::int32_t getChapterID() const { return m_chapterID; }
    std::int32_t getSelectedQuestID() const { return m_selectedQuestID; }
    const std::shared_ptr<RowData>& getRowData() const { return m_pRowData; }
    gui::Component* getLayoutRoot() const { return m_pRoot.get(); }
    gui::Scroller* getScroller() const { return m_pScroller.get(); }

protected:
    QuestBoard() = default;
    // Defaulted in the source file, where the gui types declared above are complete for the RefPtr
    // members.
    ~QuestBoard() override;

private:
    bool initComponent();
    void setupTitle();
    void setupNumber();
    // The open chapter window's background, so that the board sits on the chapter's board.
    void setupBG();
    void setupQuestList();
    void bindScroller();
    void unbindScroller();
    void clearScroller();
    void initAct();
    void actStartTitle();
    void actStartList();
    void loadQuest();
    void openAccept(const MercenaryListBody& mercenary);
    void onEventCallBackBtnTouchEnd(gui::Component* pSender, gui::EventArgs* pArgs);

    // Shared with the scroller from bindScroller to unbindScroller, so it is refilled in place and
    // not replaced.
    std::shared_ptr<RowData> m_pRowData;
    engine::Rect m_rect;
    engine::RefPtr<gui::Component> m_pRoot;
    // 0 shows the chapter number, 2 picks a title picture of its own.
    std::int32_t m_kind = 0;
    std::int32_t m_chapterID = 0;
    // The quest of the row tapped last; the mercenary and accept callbacks read it when they come
    // back.
    std::int32_t m_selectedQuestID = 0;
    // What was playing when init ran, for onExit to return to.
    MultiID m_bgmID;
    // Layout measures from initComponent, not changed afterwards; the list's place is worked out
    // from these three.
    float m_titleHeight = 0.0f;
    float m_listTop = 0.0f;
    float m_listHeight = 0.0f;
    engine::RefPtr<gui::Image> m_pImageBG;
    engine::RefPtr<gui::Group> m_pGroupTitle;
    engine::RefPtr<gui::Image> m_pImageTitleNormal;
    engine::RefPtr<gui::BMFontLabelNumber> m_pChapterNumber;
    engine::RefPtr<gui::Label> m_pLabelChapterName;
    engine::RefPtr<gui::Image> m_pImageTitleBannerBG;
    engine::RefPtr<gui::Image> m_pImageTitleBanner;
    engine::RefPtr<gui::Button> m_pBtnReturn;
    engine::RefPtr<gui::Scroller> m_pScroller;
};

} // namespace jqv
