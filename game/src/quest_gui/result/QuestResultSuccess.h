#pragma once

#include "quest_gui/result/QuestResultBase.h"
#include "quest_gui/result/QuestResultRewardGrid.h"

namespace jqv {

namespace gui {
class GridView;
}

// The result window the quest opens for every result: the base with the grid of granted rewards
// and the rank-up title when a rank was granted.
class QuestResultSuccess : public QuestResultBase {
public:
    static QuestResultSuccess* create(const engine::Rect& rect);

    void onEnter() override;
    void onExit() override;
    void callbackResultEnd() override;

    gui::GridView* getGridView() const { return m_pGridView.get(); }
    const QuestResultRewardGrid& getRewardGrid() const { return m_rewardGrid; }

protected:
    QuestResultSuccess();
    ~QuestResultSuccess() override = default;

    std::string loadTitleResource() override;
    bool initComponent() override;
    void setupRewardItem() override;
    bool startRewardIcons() override;
    void hideRewardIcons() override;
    void setRewardTouchable(bool touchable) override;

private:
    engine::RefPtr<gui::GridView> m_pGridView;
    QuestResultRewardGrid m_rewardGrid;
};

} // namespace jqv
