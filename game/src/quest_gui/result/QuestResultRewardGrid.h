#pragma once

#include "gui/Scroller.h"
#include "gui/StlScrollDataContainer.h"
#include "quest/QuestRewardRecord.h"

#include "engine/base/RefPtr.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class FiniteTimeAction;
class Ref;
} // namespace engine

namespace jqv {

namespace gui {
class GridView;
}

// The granted rewards of a result screen: a grid of result icons, six to a row, that pop in one
// after another, pause and scroll at each row's end, and open their trophies as each row is done.
class QuestResultRewardGrid {
public:
    using RecordList = std::vector<std::shared_ptr<QuestRewardRecord>>;
    using RecordData = StlScrollDataContainer<RecordList>;

    static constexpr std::size_t kRewardCol = 6;
    static constexpr float kCellSize = 92.0f;
    static constexpr float kOneRowLeftMargin = 8.0f;
    static constexpr float kFocusSeconds = 0.5f;
    static constexpr float kRowPauseSeconds = 0.5f;
    static constexpr float kIconStepSeconds = 0.05f;
    static constexpr float kLastPauseSeconds = 0.35f;
    static constexpr float kPopSeconds = 0.1f;
    // Icons the grid makes only when it scrolls to them wait for the rows before them.
    static constexpr float kLateFirstDelay = 0.5f;
    static constexpr float kLateExtraDelay = 0.3f;

    // The toolkit's "IconPopUp" of that duration and scales; a plain wait of that duration when the
    // toolkit has none, so that a sequence never stalls.
    static engine::FiniteTimeAction* iconPopUp(float duration, const std::vector<std::string>& scales);

    // The owner holds the grid and is kept alive by every pending step; `afterLast` runs once the last icon
    // has popped.
    QuestResultRewardGrid(engine::Ref& owner, std::function<void()> afterLast);

    void setGrid(gui::GridView* pGrid) { m_pGrid = pGrid; }
    // Keeps a copy of every reward that can show as an icon and lays the grid out for them.
    void setupRewards(const std::vector<QuestRewardRecord>& rewards);
    void install();
    void uninstall();
    // Runs the pop-in of every icon the grid shows; false, running nothing, without rewards.
    bool startIconActions();
    // Starts the opening of every icon that has not opened yet.
    void startIconOpen();

    const std::shared_ptr<RecordData>& getData() const { return m_pData; }
    std::size_t size() const { return m_pData->data.size(); }

private:
    gui::Scroller::ComponentPtr createView(gui::Scroller::ComponentPtr& pRecycled, std::uint32_t index);
    engine::FiniteTimeAction* createRewardItemAction(std::size_t index, float delay);

    engine::Ref* m_pOwner;
    std::function<void()> m_afterLast;
    std::shared_ptr<RecordData> m_pData = std::make_shared<RecordData>();
    gui::GridView* m_pGrid = nullptr;
};

} // namespace jqv
