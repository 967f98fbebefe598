#pragma once

#include "hud/MenuContentWindow.h"
#include "quest_gui/icon/QuestRewardGrid.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {

class QuestStampListView;

namespace gui {
class Button;
class EventArgs;
class GridView;
class Group;
class Image;
class Image9Slice;
} // namespace gui

// The stamp card of a quest before it is accepted: the stamps earned so far and, above them, the
// rewards the next clear's stamp pays, or the complete picture once the card has no more. Closing
// only moves it to the bottom of the window stack; the next opening refills it for any quest.
class QuestAcceptStampWindow : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/quest/stamp/QuestAcceptStampWindow.lua";
    // The grid shows at most three lines; more rewards scroll.
    static constexpr std::size_t kVisibleRewardMax = 18;
    static constexpr float kNextRewardFrameHeight = 80.0f;
    static constexpr float kBodyFrameHeight = 915.0f;
    static constexpr float kOneLineLeftMargin = 8.0f;
    static constexpr float kFocusSeconds = 1.0f;

    static void createOrOpen(int questID);
    static QuestAcceptStampWindow* create(int questID);

    using MenuContentWindow::init;
    bool init(int questID);
    void onEnter() override;
    void onExit() override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void openUI(int questID);
    void refresh(int questID);
    void closeUI();
    void onCloseBtnClicked(gui::Component* pSender, gui::EventArgs* pArgs);

    const std::shared_ptr<quest::RewardData>& getNextRewardData() const { return m_pNextRewardData; }
    QuestStampListView* getStampListView() const { return m_pStampListView.get(); }
    gui::Group* getGroupBase() const { return m_pGroupBase.get(); }
    gui::Image9Slice* getImage9BG() const { return m_pImage9BG.get(); }
    gui::Image* getImageComplete() const { return m_pImageComplete.get(); }
    gui::Group* getGroupNextReward() const { return m_pGroupNextReward.get(); }
    gui::Image9Slice* getImageNextRewardBG() const { return m_pImageNextRewardBG.get(); }
    gui::GridView* getGridViewNextReward() const { return m_pGridViewNextReward.get(); }

protected:
    QuestAcceptStampWindow() = default;
    ~QuestAcceptStampWindow() override = default;

private:
    bool initComponent();
    void setupNextReward(int questID);
    void setupStampList(int questID);
    void onCloseAnimationEnd();

    std::shared_ptr<quest::RewardData> m_pNextRewardData;
    std::shared_ptr<QuestStampListView> m_pStampListView;
    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Group> m_pGroupBase;
    engine::RefPtr<gui::Image9Slice> m_pImage9BG;
    engine::RefPtr<gui::Group> m_pGroupGridView;
    engine::RefPtr<gui::Button> m_pBtnClose;
    engine::RefPtr<gui::Image> m_pImageComplete;
    engine::RefPtr<gui::Group> m_pGroupNextReward;
    engine::RefPtr<gui::Image9Slice> m_pImageNextRewardBG;
    engine::RefPtr<gui::GridView> m_pGridViewNextReward;
};

} // namespace jqv
