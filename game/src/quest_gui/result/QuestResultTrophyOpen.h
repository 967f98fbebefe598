#pragma once

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"

#include <memory>
#include <vector>

namespace jqv {

class QuestResultTrophyOpenListItem;

namespace gui {
class BMFontLabelNumber;
class Button;
class EventArgs;
class Image;
class ScrollArea;
} // namespace gui

// The trophies won: Open plays their openings one trophy after another, Skip opens everything at
// once, End moves the quest on.
class QuestResultTrophyOpen : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/quest/result/guiQuestResultTrophyOpen.lua";

    static QuestResultTrophyOpen* create(const engine::Rect& rect);
    // True when a's rarity is higher, or at equal rarity its item id; false with a null side.
    static bool compareRarity(const std::shared_ptr<QuestResultTrophyOpenListItem>& pA,
                              const std::shared_ptr<QuestResultTrophyOpenListItem>& pB);

    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    // True when a lot item came out of a trophy and went into the inventory.
    bool isGetRewardLotItem() const;
    void callbackAllActionEnd();

    void onEventCallBackBtnTouchEnd(gui::Component* pSender, gui::EventArgs* pArgs);
    void onEventCallBackBtnTouchOpen(gui::Component* pSender, gui::EventArgs* pArgs);
    void onEventCallBackBtnTouchOpenSkip(gui::Component* pSender, gui::EventArgs* pArgs);

    const std::vector<std::shared_ptr<QuestResultTrophyOpenListItem>>& getListItems() const
    {
        return m_listItems;
    }
    gui::Button* getBtnEnd() const { return m_pBtnEnd.get(); }
    gui::Button* getBtnOpen() const { return m_pBtnOpen.get(); }
    gui::Button* getBtnOpenSkip() const { return m_pBtnOpenSkip.get(); }

protected:
    QuestResultTrophyOpen();
    ~QuestResultTrophyOpen() override;

private:
    bool initComponent();
    void setupTrophyList();
    bool setupTime();
    void initAct();
    void actStartBtn();
    void actEnd();
    void showEndOnly();
    bool hasSixthSenseItem() const;

    engine::RefPtr<gui::Component> m_pRoot;
    std::vector<std::shared_ptr<QuestResultTrophyOpenListItem>> m_listItems;
    bool m_skip = false;
    engine::RefPtr<gui::BMFontLabelNumber> m_pLabelTime;
    engine::RefPtr<gui::Button> m_pBtnEnd;
    engine::RefPtr<gui::Button> m_pBtnOpen;
    engine::RefPtr<gui::Button> m_pBtnOpenSkip;
    engine::RefPtr<gui::ScrollArea> m_pScrollArea;
    engine::RefPtr<gui::Image> m_pImageTitle;
};

} // namespace jqv
