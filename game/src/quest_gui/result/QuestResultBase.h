#pragma once

#include "hud/MenuContentWindow.h"
#include "quest/QuestRewardRecord.h"
#include "quest/QuestRewardSrcBase.h"

#include "engine/base/RefPtr.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv {

class FlashPlayer;
class QuestBoardListItem;
class Resource;

namespace gui {
class BMFontLabelNumber;
class Button;
class EventArgs;
class Group;
class Image;
class Image9Slice;
class LabelTTF;
} // namespace gui

// The result of a quest stage: title and congratulation, the time left, the quest, its clear
// mark, the tip, then one exchange window per replaced reward and Next. It waits hidden behind the
// end wipe and plays its sequence once the curtain has opened.
class QuestResultBase : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/quest/result/guiQuestResult.lua";
    static constexpr std::size_t s_rewardCol = 6;
    static constexpr const char* s_flashResourceNameNormal = "gui/quest/effect/result/result_parts06.qxan";
    static constexpr const char* s_flashResourceNameRankup = "gui/quest/effect/result/result_rankup.qxan";
    static constexpr int kRankUpKind = 10;

    static QuestResultBase* create(const engine::Rect& rect);
    static void flashResourcePreload();

    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;
    virtual void callbackResultEnd();

    void onEventCallbackBtnTouchNext(gui::Component* pSender, gui::EventArgs* pArgs);

    // Shown once the curtain plays over it.
    bool isShown() const;
    bool isSequenceStarted() const { return m_sequenceStarted; }
    bool isPendingCongratulation() const { return m_pendingCongratulation; }
    FlashPlayer* getTitlePlayer() const { return m_pTitlePlayer.get(); }
    const std::string& getTitleFlashPath() const { return m_titleFlashPath; }
    gui::Button* getBtnNext() const { return m_pBtnNext.get(); }
    gui::Image* getImageClear() const { return m_pImageClear.get(); }
    gui::LabelTTF* getLabelTips() const { return m_pLabelTips.get(); }
    gui::BMFontLabelNumber* getLabelTime() const { return m_pLabelTime.get(); }
    gui::Group* getGroupQuestInfo() const { return m_pGroupQuestInfo.get(); }
    const std::vector<QuestRewardSrcBase>& getExchangeSources() const { return m_exchangeSources; }

protected:
    QuestResultBase();
    ~QuestResultBase() override;

    virtual std::string loadTitleResource();
    virtual bool initComponent();
    virtual void setupRewardItem() {}
    // Step 6 of the sequence: false when there are no reward icons to pop in.
    virtual bool startRewardIcons() { return false; }
    virtual void hideRewardIcons() {}
    virtual void setRewardTouchable(bool /*touchable*/) {}

    engine::RefPtr<gui::Component> m_pRoot;

    void onLoadTitleResource(const std::shared_ptr<Resource>& pResource);
    // The tips and Next, once the reward icons are done.
    void actStartTipsBG();

private:
    bool setupTime();
    void setupTips();
    void setupQuestInfo();
    bool setupClearMark();
    void initAct();
    void initSetupUI();
    void actActionStart();
    void actStartTitle();
    void actStartCongratulation();
    void actStartQuestInfo();
    void actStartClearMark();
    void actStartRewardFrame();
    void actStartMonster();
    void actStartTipsText();
    void actStartBtnNext();
    void actStartRewardExchange();
    void actEnd();
    void requestNext();

    std::shared_ptr<QuestBoardListItem> m_pQuestInfo;
    engine::RefPtr<FlashPlayer> m_pTitlePlayer;
    std::string m_titleFlashPath;
    bool m_pendingCongratulation = false;
    bool m_sequenceStarted = false;
    std::vector<QuestRewardSrcBase> m_exchangeSources;
    std::vector<QuestRewardRecord> m_exchangeResults;

    engine::RefPtr<gui::BMFontLabelNumber> m_pLabelTime;
    engine::RefPtr<gui::Group> m_pGroupQuestInfo;
    engine::RefPtr<gui::LabelTTF> m_pLabelTips;
    engine::RefPtr<gui::Button> m_pBtnNext;
    engine::RefPtr<gui::Group> m_pGroupItemDetail;
    engine::RefPtr<gui::Image> m_pImageResultTitle;
    engine::RefPtr<gui::Image> m_pImageClear;
    engine::RefPtr<gui::Group> m_pGroupPoint;
    engine::RefPtr<gui::Image9Slice> m_pImage9TipsBG;
    engine::RefPtr<gui::Image> m_pImageMonster;
    engine::RefPtr<gui::Group> m_pGroupTitle;
};

} // namespace jqv
