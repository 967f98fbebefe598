#pragma once

#include "hud/MenuContentWindow.h"
#include "quest/QuestRewardRecord.h"
#include "quest/QuestRewardSrcBase.h"
#include "quest_gui/result/QuestResultRewardGrid.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"

#include <memory>
#include <vector>

namespace jqv {

class FlashPlayer;
class QuestStampListView;
class Resource;

namespace gui {
class BMFontLabelNumber;
class Button;
class EventArgs;
class GridView;
class Group;
class Image;
class Image9Slice;
} // namespace gui

// The stamp a clear earned: its rewards pop in, the stamp flies onto its cell of the card and is
// pressed, a complete card celebrates, replaced rewards are shown, and Next becomes usable once
// both the press and the exchanges are over.
class QuestResultStamp : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/quest/stamp/QuestResultStamp.lua";
    static constexpr const char* kCompleteFlash = "gui/quest/effect/result/stamp_complete.qxan";
    // Stamps of the card beyond this count scroll: the flying stamp aims at the last visible rows.
    static constexpr int kVisibleStampMax = 25;

    static QuestResultStamp* create();
    static void flashResourcePreload();
    // Where the stamp of `stamp` lands on a card of `endCount` stamps whose base is `height` high.
    static engine::Vec2 stampTarget(int stamp, int endCount, float height);

    using MenuContentWindow::init;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void onNextBtnClicked(gui::Component* pSender, gui::EventArgs* pArgs);

    bool isTapAllowed() const { return m_tapAllowed; }
    bool isSequenceEnded() const { return m_sequenceEnded; }
    bool isPendingComplete() const { return m_pendingComplete; }
    FlashPlayer* getCompletePlayer() const { return m_pCompletePlayer.get(); }
    QuestStampListView* getStampListView() const { return m_pStampListView.get(); }
    const QuestResultRewardGrid& getRewardGrid() const { return m_rewardGrid; }
    gui::Button* getBtnNext() const { return m_pBtnNext.get(); }
    gui::Button* getBtnCoverArea() const { return m_pBtnCoverArea.get(); }
    gui::Image* getImageActionOnlyStamp() const { return m_pImageActionOnlyStamp.get(); }
    gui::Group* getGroupStampListBase() const { return m_pGroupStampListBase.get(); }

protected:
    QuestResultStamp();
    ~QuestResultStamp() override;

private:
    bool initComponent();
    bool setupTime();
    bool setupRewards();
    bool setupStampList();
    void initAct();
    void onLoadCompleteResource(const std::shared_ptr<Resource>& pResource);
    void actActionStart();
    void actStartRewardFrame();
    void actStartStampList();
    void actStartStampPush();
    void stampEffectPhase1End();
    void stampEffectPhase2End();
    void actStartCompleted();
    void onFlashCompleteRepeate(engine::Ref* pSender);
    void actStartBtn();
    void actStartRewardExchange();
    void actEnd();
    void enableTap();

    QuestResultRewardGrid m_rewardGrid;
    bool m_pendingComplete = false;
    bool m_completeFailed = false;
    bool m_tapAllowed = false;
    bool m_sequenceEnded = false;
    std::shared_ptr<QuestStampListView> m_pStampListView;
    engine::RefPtr<FlashPlayer> m_pCompletePlayer;
    std::vector<QuestRewardSrcBase> m_exchangeSources;
    std::vector<QuestRewardRecord> m_exchangeResults;
    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::BMFontLabelNumber> m_pLabelTime;
    engine::RefPtr<gui::Group> m_pGroupStampListBase;
    engine::RefPtr<gui::Group> m_pGroupTitle;
    engine::RefPtr<gui::Group> m_pGroupReward;
    engine::RefPtr<gui::GridView> m_pGridView;
    engine::RefPtr<gui::Button> m_pBtnNext;
    engine::RefPtr<gui::Image> m_pImageTitle;
    engine::RefPtr<gui::Image9Slice> m_pImage9StampListBG;
    engine::RefPtr<gui::Image> m_pImageActionOnlyStamp;
    engine::RefPtr<gui::Image> m_pImageActionOnlyStampFront;
    engine::RefPtr<gui::Button> m_pBtnCoverArea;
};

} // namespace jqv
