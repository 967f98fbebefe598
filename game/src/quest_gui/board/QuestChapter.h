/*
 * Declares a menu window whose display follows from a few fields: m_kind and m_boards choose the
 * chapters, and m_pRowData carries the resulting rows to the scroller. setupView is the common way
 * to redraw it, both for the tab callbacks and for a newly arrived issue list. m_isLoading and
 * m_isWaitingRecentStarts mark answers still to come, and m_popUpBits remembers which tabs have
 * had their recommendation. The part pointers are filled during init and used from then on.
 */
#pragma once

#include "gui/Scroller.h"
#include "gui/StlScrollDataContainer.h"
#include "hud/MenuContentWindow.h"
#include "network/quest/QuestChapterOpenInfo.h"
#include "network/rpc/AwaitedAnswer.h"
#include "quest_gui/board/chapter/QuestChapterRecordBase.h"
#include "system/input/KeypadEventDispatcher.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class Image;
class Scroller;
class Tab;
class TabBar;
class ToggleButton;
} // namespace jqv::gui

namespace jqv {

// The entry of the quest board chain: the issued chapters of the shown boards in a scenario, a
// hunter and a special tab. A row opens its chapter's board; recommended quests may pop up once per
// tab while the player lets them.
class QuestChapter : public MenuContentWindow {
public:
    using OpenInfo = QuestChapterOpenInfo;
    using RowList = std::vector<std::shared_ptr<QuestChapterRecordBase::CreateInfo>>;
    using RowData = StlScrollDataContainer<RowList>;

    // The values serve as indexes into the title tables and as shift counts for the pop-up bits,
    // so a new kind needs a table entry and a place in getChapterKind.
    enum ChapterType : int {
        kChapterType_Scenario = 0,
        kChapterType_Hunter = 1,
        kChapterType_Special = 2,
    };

    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestBoardChapter.lua";
    static constexpr const char* kMessageOnOffKey = "message_on_off";
    // Seconds between the starts of neighbouring rows: the sixth row begins 5 * 0.04 = 0.2 s after
    // the first.
    static constexpr float kRowDelayStep = 0.04f;
    // Added to the record width to give the scroller's width.
    static constexpr float kScrollerMargin = 12.0f;
    static constexpr float kAnswerTimeoutSeconds = 15.0f;
    // Each tutorial has a pair of flags: its hint shows while the first is set and the done flag
    // is not.
    static constexpr int kFlagSpecialTutorial = 72;
    static constexpr int kFlagSpecialTutorialDone = 73;
    static constexpr int kFlagHunterTutorial = 74;
    static constexpr int kFlagHunterTutorialDone = 75;
    static constexpr unsigned kObjectStateQuestBoard = 2;

    // Autoreleased; null without an open record or with a layout part missing.
    static QuestChapter* create(const engine::Rect& rect, const std::shared_ptr<OpenInfo>& pOpenInfo);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void update(float delta) override;
    // False also starts the wait for an answer and true ends it, so each call with false needs a
    // later one with true, or the timeout steps in.
    void setTouchEnabled(bool enabled) override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    // The path the background image holds now: the first board's picture, or the layout's own if
    // there are no boards.
    std::string getBGPath() const;
    int getChapterKind() const;
    bool isChapterKindHunter() const { return m_kind == kChapterType_Hunter; }
    bool isChapterKindSpecial() const { return m_kind == kChapterType_Special; }
    gui::Tab* getChapterTab() const;

    void setupView(int kind);
    void callbackBtnReturn(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackTabScenario(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackTabHunter(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackTabSpecial(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackTapMessageOnOff(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackQuestInfo(engine::Ref* pObject);
    void recvQuestStartVoyage(engine::Ref* pObject);
    void callbackRecvRecentStartList(bool ok);

    // On when the stored setting is missing, empty or 1.
    static bool isInfoMessageOnOff();

    // The container is shared with the scroller while the window is entered, so a change to its
    // rows must be followed by invalidateContainer.
    const std::shared_ptr<RowData>& getRowData() const { return m_pRowData; }
    const std::vector<int>& getBoards() const { return m_boards; }
    bool isWaitingRecentStarts() const { return m_isWaitingRecentStarts; }
    std::uint32_t getPopUpBits() const { return m_popUpBits; }
    gui::Component* getLayoutRoot() const { return m_pRoot.get(); }
    gui::Scroller* getScroller() const { return m_pScroller.get(); }
    gui::ToggleButton* getMessageToggle() const { return m_pToggle.get(); }

protected:
    QuestChapter() = default;
    ~QuestChapter() override;

private:
    bool initComponent();
    bool createToggle();
    void openUI(int kind);
    void setupBG();
    void setupTitle();
    void setupList();
    void setupMessageOnOff();
    void setupInfoMessagePopoUp();
    void requestRecvRecentStartList();
    void bindScroller();
    void unbindScroller();
    void clearScroller();
    void initAct();
    void actStartTitle();
    void actStartChapterBtn();
    void actStartChapterList();
    void actStartInfoMessageOnOff();
    void actStartInfoMessageOnOffBtn();
    void updateTutorials();
    void onAnswerMissed();
    gui::Scroller::ComponentPtr createView(gui::Scroller::ComponentPtr& pReuse,
                                           gui::Scroller::DataContainerPtr& pData, std::uint32_t index) const;
    engine::Rect calcViewSize(const engine::Vec2& origin, gui::Scroller::DataContainerPtr& pData,
                              std::uint32_t index) const;

    bool m_isShowRecommend = false;
    // Set while the recent start list is awaited; it holds back pop-ups until the answer or the
    // timeout.
    bool m_isWaitingRecentStarts = false;
    // Bit 1 << kind is set once that tab has had its turn. A value of 3 means scenario and hunter
    // are done.
    std::uint32_t m_popUpBits = 0;
    std::shared_ptr<RowData> m_pRowData;
    // Changed only by setupView, so that the tab, title and list stay in step.
    int m_kind = kChapterType_Scenario;
    // Copied from the open record before init; each row's CreateInfo gets its own copy.
    std::vector<int> m_boards;
    // True from the request in openUI until the first issue list arrives or the window leaves.
    bool m_isLoading = false;
    // Runs while the touch is turned off for an answer (the window starts with its own touch off, its
    // parts on, and waits for nothing).
    rpc::AwaitedAnswer m_answer{log::Quest, "QuestChapter: no answer from the server", kAnswerTimeoutSeconds};
    // The parts below are looked up under this root, except the toggle, which is built in code and
    // added to the message group.
    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Image> m_pImageTitle;
    engine::RefPtr<gui::Image> m_pImageTitleName;
    engine::RefPtr<gui::Button> m_pBtnReturn;
    engine::RefPtr<gui::TabBar> m_pTabBar;
    engine::RefPtr<gui::Tab> m_pTabScenario;
    engine::RefPtr<gui::Tab> m_pTabHunter;
    engine::RefPtr<gui::Tab> m_pTabSpecial;
    engine::RefPtr<gui::Scroller> m_pScroller;
    engine::RefPtr<gui::Group> m_pGroupMessageOnOff;
    engine::RefPtr<gui::ToggleButton> m_pToggle;
    engine::RefPtr<gui::Image> m_pImageBG;
};

} // namespace jqv
