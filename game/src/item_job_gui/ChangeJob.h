#pragma once

#include "hud/MenuContentWindow.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv::gui {
class Button;
class EventArgs;
} // namespace jqv::gui

namespace jqv {

class JobBoardList;
class JobBoardOne;
class JobInfo;
class WorkingItemInventory;

// The change-job page of the equipment screen: the edited job on a highlighted board and the other
// jobs the character may take in a list. It sends nothing; the screen applies the chosen job.
class ChangeJob : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/job/job_change.lua";

    // What the equipment screen hands the page and gets back when the page closes.
    class Event : public engine::Ref {
    public:
        using Method = void (engine::Ref::*)(const std::shared_ptr<Event>&);

        // Autoreleased.
        static Event* create();

        int job = -1;
        std::shared_ptr<WorkingItemInventory> inventory;
        bool decided = false;
        // -1 when the chosen board had no job.
        int chosenJob = -1;
        std::shared_ptr<engine::Ref> target;
        Method method = nullptr;

    protected:
        Event() = default;
        ~Event() override = default;
    };

    // Autoreleased; null when the layout or a part is missing.
    static ChangeJob* create(const engine::Rect& rect, const std::shared_ptr<Event>& pEvent);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, const std::shared_ptr<Event>& pEvent);
    void openUI(const std::shared_ptr<Event>& pEvent);
    // Runs `refresh` once on the next frame.
    void needsRefresh();
    void refresh(float dt);
    void closeUI();
    void setTouchEnabled(bool enabled) override;
    // true when the job is the own character's current job.
    bool isCurrentJob(int job) const;
    void openDetailWindow(int job, const std::shared_ptr<WorkingItemInventory>& pInventory);
    void onSelectJobBoard(const std::weak_ptr<JobBoardOne>& pBoard, gui::GUIEvent event);
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    gui::Button* getBackButton() const { return m_pBackButton; }
    const std::shared_ptr<JobBoardOne>& getTargetBoard() const { return m_pTargetBoard; }
    const std::shared_ptr<JobBoardList>& getBoardList() const { return m_pBoardList; }
    const std::shared_ptr<Event>& getEvent() const { return m_pEvent; }
    gui::Component* getRoot() const { return m_pRoot.get(); }

protected:
    ChangeJob() = default;
    ~ChangeJob() override;

private:
    // The record as the page shows it: the own current job with the own character's values.
    JobInfo shownRecord(const JobInfo& record) const;
    void onSelectBackButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectTargetJobBoard(gui::Component* pSender, gui::EventArgs* pArgs);

    engine::RefPtr<gui::Component> m_pRoot;
    gui::Button* m_pBackButton = nullptr;
    std::shared_ptr<JobBoardOne> m_pTargetBoard;
    std::shared_ptr<JobBoardList> m_pBoardList;
    std::shared_ptr<Event> m_pEvent;
};

// Opens the change-job page with the event, or reopens the one already open.
void OpenChangeJobUI(const engine::Rect& rect, const std::shared_ptr<ChangeJob::Event>& pEvent);

} // namespace jqv
