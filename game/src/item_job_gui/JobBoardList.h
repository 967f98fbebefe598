#pragma once

#include "gui/GUIEvent.h"

#include "engine/base/Ref.h"
#include "engine/math/Size.h"

#include <functional>
#include <memory>
#include <vector>

namespace jqv::gui {
class Component;
class EventArgs;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

class JobBoardOne;
class JobInfo;

// The boards of the jobs in a scroll area: staged in on refresh, a released board reported after
// its selection animation, a held board reported at once.
class JobBoardList : public engine::Ref {
public:
    using BoardCallback = std::function<void(const std::weak_ptr<JobBoardOne>&, gui::GUIEvent)>;

    static constexpr int kSelectionCopyZOrder = 999;
    static constexpr int kSelectionCopyTag = 99899;
    // The selection sequence's length before the report.
    static constexpr float kSelectionSeconds = 0.6F;

    // Empty without a parent or without its "ListScroll"; the size is not used.
    static std::shared_ptr<JobBoardList> create(const std::shared_ptr<gui::Component>& pParent,
                                                const engine::Size& size);

    bool init(const std::shared_ptr<gui::Component>& pParent);
    // Board i shows job i; boards beyond the jobs get job -1. Boards are never removed.
    void setupDisplayJobs(const std::vector<JobInfo>& jobs);
    // Refreshes every board and stages them in one after the other.
    void refresh();
    void setTouchEnabled(bool enabled);
    void onTouchUpInsideJobBoard(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTouchHoldJobBoard(gui::Component* pSender, gui::EventArgs* pArgs);
    void onFinishedCloseUI();

    void setSelectionAnimation(int animation) { m_selectionAnimation = animation; }
    void setBoardCallback(BoardCallback callback) { m_boardCallback = std::move(callback); }
    const std::vector<std::shared_ptr<JobBoardOne>>& getBoards() const { return m_boards; }
    const std::shared_ptr<JobBoardOne>& getSelectedBoard() const { return m_pSelectedBoard; }
    gui::ScrollArea* getScrollArea() const { return m_pScrollArea.get(); }

protected:
    JobBoardList() = default;
    ~JobBoardList() override;

private:
    // The board the handler's index names; null when out of range.
    std::shared_ptr<JobBoardOne> boardOf(const gui::EventArgs* pArgs) const;
    void playSelection(JobBoardOne& selected);
    void flash(JobBoardOne& selected);

    std::vector<std::shared_ptr<JobBoardOne>> m_boards;
    std::shared_ptr<JobBoardOne> m_pSelectedBoard;
    int m_selectionAnimation = 0;
    std::shared_ptr<gui::Component> m_pParent;
    std::shared_ptr<gui::ScrollArea> m_pScrollArea;
    BoardCallback m_boardCallback;
    gui::GUIEvent m_lastEvent = gui::kEvent_TouchUpInside;
};

} // namespace jqv
