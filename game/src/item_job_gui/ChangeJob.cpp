/*
 * Runs the page on which the player picks another job. An Event carries the request in and the
 * answer out: openUI stores it, refresh fills the target board and the list from it and the job
 * dictionary, and a board choice or the back button records the decision before closeUI hands the
 * event to its target. Closing only hides the root and drops the board handlers, so openUI can
 * show the same page again. openUI, refresh and closeUI use the parts without checks and therefore
 * need a successful init.
 */
#include "item_job_gui/ChangeJob.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/job/JobInfoDictionary.h"
#include "item/port/JobIconPath.h"
#include "item_job_gui/JobBoardList.h"
#include "item_job_gui/JobBoardOne.h"
#include "item_job_gui/JobDetailWindow.h"

#include <vector>

namespace jqv {
namespace {

constexpr std::uint32_t kSetAttributes = 0x10 | 0x20 | 0x10000;
constexpr const char* kRefreshKey = "ChangeJob::refresh";

// Creates the window factory on first use, so the page does not depend on another window having
// been built before.
gui::Component* buildLayout(const std::string& path)
{
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    return gui::WindowFactory::getInstance()->createWindowFromFile(path);
}

} // namespace

ChangeJob::Event* ChangeJob::Event::create()
{
    return engine::finishCreate(new Event(), true);
}

ChangeJob* ChangeJob::create(const engine::Rect& rect, const std::shared_ptr<Event>& pEvent)
{
    auto* pPage = new ChangeJob();
    return engine::finishCreate(pPage, pPage->init(rect, pEvent));
}

// Removes the handlers registered with this page as receiver. Each part is checked because init
// can stop before it has made them all.
ChangeJob::~ChangeJob()
{
    if (m_pBackButton) {
        m_pBackButton->removeEventHandler(this, static_cast<EventAction>(&ChangeJob::onSelectBackButton),
                                          gui::kEvent_TouchUpInside);
    }
    if (m_pTargetBoard && m_pTargetBoard->getTouchButton()) {
        m_pTargetBoard->getTouchButton()->removeEventHandlers(this, nullptr, ~0);
    }
}

bool ChangeJob::init(const engine::Rect& rect, const std::shared_ptr<Event>& pEvent)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Added to the attributes the base init has set, which stay in force.
    setAttributes(getAttributes() | kSetAttributes);
    m_pRoot = buildLayout(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load [page window] file. %s", kLayoutFile);
        return false;
    }
    m_pBackButton = m_pRoot->findChildComponentByName<gui::Button>("BackButton");
    if (!m_pBackButton) {
        return false;
    }
    m_pBackButton->addEventHandler(this, static_cast<EventAction>(&ChangeJob::onSelectBackButton),
                                   gui::kEvent_TouchUpInside, nullptr);
    m_pTargetBoard =
        JobBoardOne::create(cc_make_shared(m_pRoot->findChildComponentByName("TargetBoardFrame")));
    if (!m_pTargetBoard) {
        return false;
    }
    if (m_pTargetBoard->getBackground()) {
        m_pTargetBoard->getBackground()->setVisible(false);
    }
    m_pTargetBoard->setJobIconScale(job::gui::s_selectedJobIconScale);
    m_pBoardList = JobBoardList::create(cc_make_shared(m_pRoot.get()), rect.size);
    if (!m_pBoardList) {
        return false;
    }
    addChildComponent(m_pRoot.get());
    // openUI uses the root, the target board and the list, so it cannot run before all three
    // exist.
    if (pEvent) {
        openUI(pEvent);
    }
    // Fills the page once more through the scheduler. That pass reads whichever event is held by
    // then and does nothing if there is none.
    needsRefresh();
    return true;
}

void ChangeJob::openUI(const std::shared_ptr<Event>& pEvent)
{
    m_pEvent = pEvent;
    m_pRoot->setVisible(true);
    if (gui::Button* pButton = m_pTargetBoard->getTouchButton()) {
        const auto handler = static_cast<EventAction>(&ChangeJob::onSelectTargetJobBoard);
        // openUI also runs on a page that is still open. Removing the handler first keeps it
        // registered once, so one hold is not answered twice.
        pButton->removeEventHandler(this, handler, gui::kEvent_TouchHold);
        pButton->addEventHandler(this, handler, gui::kEvent_TouchHold, nullptr);
    }
    m_pBoardList->setSelectionAnimation(1);
    // The lambda holds a bare pointer to the page; closeUI replaces it with null.
    m_pBoardList->setBoardCallback([this](const std::weak_ptr<JobBoardOne>& pBoard, gui::GUIEvent event) {
        onSelectJobBoard(pBoard, event);
    });
    refresh(0.0F);
}

void ChangeJob::needsRefresh()
{
    scheduleOnce([this](float dt) { refresh(dt); }, 0.0F, kRefreshKey);
}

// Without an OwnManager no job counts as current. A true result therefore also tells the caller
// that the manager exists.
bool ChangeJob::isCurrentJob(int job) const
{
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn && pOwn->getPlayerParam().getJobID() == job;
}

// Swaps in the character's own level, experience, next experience and personal status when the
// record is the current job. Name, level cap, price, change flag and equipments still come from
// the dictionary record.
JobInfo ChangeJob::shownRecord(const JobInfo& record) const
{
    if (!isCurrentJob(record.getJobId())) {
        return record;
    }
    // No null check is needed, since isCurrentJob has just returned true.
    const PlayerParam& own = OwnManager::getInstance()->getPlayerParam();
    std::vector<JobInfo::EffectiveEquipmentInfo> equipments = record.getEffectiveEquipments();
    return JobInfo(record.getJobId(), record.getName(), static_cast<int>(own.getLevel()),
                   record.getLevelCap(), static_cast<int>(own.getExp()), static_cast<int>(own.getNextExp()),
                   record.getPrice(), record.canJobChange(),
                   common::gmcl::BasicStatus(own.getPersonalStatus()), std::move(equipments));
}

void ChangeJob::refresh(float /*dt*/)
{
    // closeUI empties the event, so a refresh scheduled before closing ends here.
    if (!m_pEvent) {
        return;
    }
    const int edited = m_pEvent->job;
    // Copies: the dictionary's records last only until its next table.
    if (const JobInfo* pRecord = JobInfoDictionary::find(edited)) {
        m_pTargetBoard->updateStatus(shownRecord(*pRecord));
    } else {
        // -1 stands for no job, as it does in a new Event and in onSelectJobBoard.
        m_pTargetBoard->setJobId(-1);
    }
    m_pTargetBoard->refresh();

    std::vector<JobInfo> jobs;
    for (const int job : JobInfoDictionary::selectCanJobChange()) {
        // The edited job already has the target board, and job 0 is not offered. With job 3 edited
        // and 0, 1, 3 and 5 selectable, the list gets 1 and 5, provided both have records.
        if (job == edited || job == 0) {
            continue;
        }
        if (const JobInfo* pRecord = JobInfoDictionary::find(job)) {
            jobs.push_back(shownRecord(*pRecord));
        }
    }
    m_pBoardList->setupDisplayJobs(jobs);
    m_pBoardList->refresh();
}

// The target board is registered for holds only, so it opens the details of the edited job but
// cannot be chosen.
void ChangeJob::onSelectTargetJobBoard(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    onSelectJobBoard(m_pTargetBoard, gui::kEvent_TouchHold);
}

// A hold opens the details and leaves the page and its event as they are; any other event counts
// as the choice and closes the page. The weak pointer may have expired, in which case the job is
// -1, and a choice still goes out as decided with that number.
void ChangeJob::onSelectJobBoard(const std::weak_ptr<JobBoardOne>& pWeakBoard, gui::GUIEvent event)
{
    const std::shared_ptr<JobBoardOne> pBoard = pWeakBoard.lock();
    const int job = pBoard ? pBoard->getJobId() : -1;
    if (event == gui::kEvent_TouchHold) {
        openDetailWindow(job, m_pEvent ? m_pEvent->inventory : nullptr);
        return;
    }
    if (m_pEvent) {
        m_pEvent->chosenJob = job;
        m_pEvent->decided = true;
    }
    closeUI();
}

void ChangeJob::onSelectBackButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_pEvent) {
        // Overwrites an earlier true if the event object is used again. chosenJob is left alone,
        // so the receiver must look at `decided` first.
        m_pEvent->decided = false;
    }
    closeUI();
}

void ChangeJob::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key takes the same way as the back button, so the event is answered; it is not
    // passed on to the base class.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        onSelectBackButton(nullptr, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void ChangeJob::closeUI()
{
    // Each event is answered once.
    if (const std::shared_ptr<Event> pEvent = std::move(m_pEvent)) {
        // The member must be empty before the method runs: a nested closeUI or a pending refresh
        // then finds no event and cannot answer again. The local pointer keeps the event and its
        // target alive during the call.
        m_pEvent.reset();
        // An event without a target or method is dropped without a call; its fields can still be
        // read by whoever holds it.
        if (pEvent->target && pEvent->method) {
            (pEvent->target.get()->*pEvent->method)(pEvent);
        }
    }
    m_pRoot->setVisible(false);
    m_pBoardList->setBoardCallback(nullptr);
    if (gui::Button* pButton = m_pTargetBoard->getTouchButton()) {
        // Undoes the registration made in openUI. The back button keeps the handler from init, so
        // it needs no new one when the page is reopened.
        pButton->removeEventHandlers(this, nullptr, ~0);
    }
}

// The checks allow a call that arrives before init has made the parts.
void ChangeJob::setTouchEnabled(bool enabled)
{
    MenuContentWindow::setTouchEnabled(enabled);
    if (m_pBackButton) {
        m_pBackButton->setTouchEnabled(enabled);
    }
    if (m_pTargetBoard) {
        m_pTargetBoard->setTouchEnabled(enabled);
    }
    if (m_pBoardList) {
        m_pBoardList->setTouchEnabled(enabled);
    }
}

// An open detail window is switched to the new job and raised; the inventory is passed only when a
// window is created.
void ChangeJob::openDetailWindow(int job, const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    if (const std::shared_ptr<JobDetailWindow> pOpen = gui::WindowManager::searchWindow<JobDetailWindow>()) {
        pOpen->openUI(job);
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<JobDetailWindow>(nullptr, job, pInventory);
}

void OpenChangeJobUI(const engine::Rect& rect, const std::shared_ptr<ChangeJob::Event>& pEvent)
{
    // An open page takes over the new event but not the rectangle, which serves only a new page.
    if (const std::shared_ptr<ChangeJob> pOpen = gui::WindowManager::searchWindow<ChangeJob>()) {
        pOpen->openUI(pEvent);
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<ChangeJob>(nullptr, rect, pEvent);
}

} // namespace jqv
