/*
 * Shows jobs as a growing set of boards and turns touches on them into calls of one callback.
 * setupDisplayJobs creates and assigns the boards, then refresh stages them in and enables touch.
 * A release finds its board through the index attached to the handler, remembers it and either
 * reports at once or plays a selection sequence that ends in onFinishedCloseUI. Touch is off while
 * that sequence runs and is restored just before the report. A hold takes a shorter path, with no
 * animation and no remembered board.
 */
#include "item_job_gui/JobBoardList.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/ActionFactory.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/IEventActionSpawner.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "item/job/JobInfo.h"
#include "item_job_gui/JobBoardIndex.h"
#include "item_job_gui/JobBoardOne.h"
#include "sprite/RenderSprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/gfx/BlendFunc.h"

#include <cstdio>

namespace jqv {
namespace {

constexpr float kStageInSeconds = 0.2F;
constexpr float kStageInStepSeconds = 0.04F;
constexpr float kStageOutSeconds = 0.1F;
// With the pop-up action present, the report comes after this wait plus kPopUpSeconds: 0.4 + 0.2 =
// 0.6 seconds, the header's kSelectionSeconds. The two must be changed together.
constexpr float kPopUpDelaySeconds = 0.4F;
constexpr float kPopUpSeconds = 0.2F;
constexpr float kCopyScale = 1.1F;
constexpr float kCopyScaleSeconds = 0.2F;
// The copy fades from 0.1 to 0.3 seconds, so it is gone before the report at 0.6.
constexpr float kCopyFadeDelaySeconds = 0.1F;
constexpr float kCopyFadeSeconds = 0.2F;
constexpr std::uint8_t kOpaque = 255;

// Spawner arguments are passed as text. The format gives six decimals, so the third board's delay
// of 0.08 becomes "0.080000".
std::string formatDelay(float delay)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%f", static_cast<double>(delay));
    return text;
}

using Handler = gui::Component::EventAction;

} // namespace

std::shared_ptr<JobBoardList> JobBoardList::create(const std::shared_ptr<gui::Component>& pParent,
                                                   const engine::Size& /*size*/)
{
    auto* pList = new JobBoardList();
    return cc_make_shared(engine::finishCreate(pList, pList->init(pParent)));
}

JobBoardList::~JobBoardList()
{
    for (const std::shared_ptr<JobBoardOne>& pBoard : m_boards) {
        // Boards are shared and may outlive the list, so both handlers that point to it are
        // removed from their buttons.
        if (gui::Button* pButton = pBoard->getTouchButton()) {
            pButton->removeEventHandler(this, static_cast<Handler>(&JobBoardList::onTouchUpInsideJobBoard),
                                        gui::kEvent_TouchUpInside);
            pButton->removeEventHandler(this, static_cast<Handler>(&JobBoardList::onTouchHoldJobBoard),
                                        gui::kEvent_TouchHold);
        }
    }
}

bool JobBoardList::init(const std::shared_ptr<gui::Component>& pParent)
{
    if (!pParent) {
        return false;
    }
    m_pParent = pParent;
    m_pScrollArea = cc_make_shared(pParent->findChildComponentByName<gui::ScrollArea>("ListScroll"));
    if (!m_pScrollArea) {
        log::push(log::Item, log::Error, "Can't find List Scroll.");
        return false;
    }
    return true;
}

void JobBoardList::setupDisplayJobs(const std::vector<JobInfo>& jobs)
{
    // Boards left from a longer list are made visible again too; the last loop then gives those
    // beyond the jobs the id -1.
    for (const std::shared_ptr<JobBoardOne>& pBoard : m_boards) {
        pBoard->getRoot()->setVisible(true);
    }
    while (m_boards.size() < jobs.size()) {
        std::shared_ptr<JobBoardOne> pBoard = JobBoardOne::create(m_pScrollArea);
        // A board that cannot be created ends the growth. The loop below runs over the boards that
        // exist, so jobs without a board are passed over.
        if (!pBoard) {
            break;
        }
        pBoard->getRoot()->setAnchor(static_cast<int>(gui::Anchor::kHorizontalCenter));
        if (gui::Button* pButton = pBoard->getTouchButton()) {
            // The size before push_back is the new board's position. It stays valid because boards
            // are appended and never removed.
            const int index = static_cast<int>(m_boards.size());
            pButton->addEventHandler(this, static_cast<Handler>(&JobBoardList::onTouchUpInsideJobBoard),
                                     gui::kEvent_TouchUpInside, JobBoardIndex::create(index));
            pButton->addEventHandler(this, static_cast<Handler>(&JobBoardList::onTouchHoldJobBoard),
                                     gui::kEvent_TouchHold, JobBoardIndex::create(index));
        }
        m_boards.push_back(std::move(pBoard));
    }
    for (std::size_t at = 0; at < m_boards.size(); ++at) {
        if (at < jobs.size()) {
            m_boards[at]->updateStatus(jobs[at]);
        } else {
            m_boards[at]->setJobId(-1);
        }
    }
}

void JobBoardList::refresh()
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconStageIn");
    for (std::size_t at = 0; at < m_boards.size(); ++at) {
        JobBoardOne& board = *m_boards[at];
        board.refresh();
        board.setTouchEnabled(true);
        gui::Button* pButton = board.getTouchButton();
        if (!pButton) {
            continue;
        }
        pButton->setVisible(true);
        // Opacity and scale are reset first, because an earlier staging or selection may have left
        // other values on the button.
        pButton->setOpacity(0);
        pButton->setScale(1.0F);
        // The delay grows by 0.04 seconds per board: none for board 0, 0.2 for board 5.
        const gui::IActionSpawner::Arguments arguments{
            formatDelay(kStageInStepSeconds * static_cast<float>(at))};
        if (engine::FiniteTimeAction* pAction =
                pSpawner ? pSpawner->createAction(kStageInSeconds, &arguments) : nullptr) {
            pButton->runAction(pAction);
        }
    }
}

std::shared_ptr<JobBoardOne> JobBoardList::boardOf(const gui::EventArgs* pArgs) const
{
    // The cast also yields null for missing data or data of another type, so those events are
    // ignored like an index out of range.
    const auto* pIndex = pArgs ? dynamic_cast<const JobBoardIndex*>(pArgs->pData) : nullptr;
    if (!pIndex || pIndex->getIndex() < 0 ||
        static_cast<std::size_t>(pIndex->getIndex()) >= m_boards.size()) {
        return nullptr;
    }
    return m_boards[static_cast<std::size_t>(pIndex->getIndex())];
}

void JobBoardList::onTouchUpInsideJobBoard(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    std::shared_ptr<JobBoardOne> pBoard = boardOf(pArgs);
    if (!pBoard) {
        return;
    }
    // Kept in a member because the report may come later, from the end of the sequence.
    m_pSelectedBoard = pBoard;
    m_lastEvent = gui::kEvent_TouchUpInside;
    // A value other than 1, including the initial 0, skips the animation and reports within this
    // call.
    if (m_selectionAnimation != 1) {
        onFinishedCloseUI();
        return;
    }
    playSelection(*pBoard);
}

void JobBoardList::playSelection(JobBoardOne& selected)
{
    const gui::IActionSpawner* pStageOut = gui::ActionFactory::getActionSpawner("IconStageOut");
    for (const std::shared_ptr<JobBoardOne>& pBoard : m_boards) {
        gui::Button* pButton = pBoard->getTouchButton();
        // The selected board is left out, as it gets the pop-up sequence below instead of leaving
        // with the others.
        if (pBoard.get() == &selected || !pButton || !pStageOut) {
            continue;
        }
        if (engine::FiniteTimeAction* pAction = pStageOut->createAction(kStageOutSeconds, nullptr)) {
            pButton->runAction(pAction);
        }
    }
    // A missing pop-up action is left out; the wait and the report stay.
    std::vector<engine::FiniteTimeAction*> steps{engine::Delay::create(kPopUpDelaySeconds)};
    const gui::IActionSpawner::Arguments arguments{"1.0f", "1.3f"};
    const gui::IEventActionSpawner* pPopUp = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    if (engine::FiniteTimeAction* pEnd =
            pPopUp ? pPopUp->createEndAction(kPopUpSeconds, &arguments) : nullptr) {
        steps.push_back(pEnd);
    }
    // The sequence's last step holds this reference, so the list outlives the animation even if
    // its owner lets go of it.
    const engine::RefPtr<JobBoardList> pSelf(this);
    steps.push_back(engine::Call::create([pSelf] { pSelf->onFinishedCloseUI(); }));
    // The root stands in for a missing button, so the sequence and its report still have something
    // to run on.
    gui::Component* pTarget = selected.getTouchButton()
                                  ? static_cast<gui::Component*>(selected.getTouchButton())
                                  : selected.getRoot();
    pTarget->runAction(engine::Sequence::create(steps));
    flash(selected);
    // Keeps another touch from replacing the remembered board before the report; onFinishedCloseUI
    // enables touch again.
    setTouchEnabled(false);
}

// Lays a brightening copy of the icon over the board, which grows to 1.1 while fading out and is
// then hidden. It is decoration: when the copy cannot be made, the selection sequence still runs
// and reports.
void JobBoardList::flash(JobBoardOne& selected)
{
    const std::shared_ptr<RenderSprite> pRendered = selected.createRenderedIcon();
    gui::Image* pCopy = pRendered ? gui::Image::create(pRendered.get()) : nullptr;
    if (!pCopy) {
        return;
    }
    pCopy->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    pRendered->setBlendFunc(engine::gfx::BlendFunc::kAdditive);
    pCopy->setOpacity(kOpaque);
    selected.getRoot()->addChildComponent(pCopy, kSelectionCopyZOrder, kSelectionCopyTag);
    pCopy->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(kCopyScaleSeconds, kCopyScale, kCopyScale),
                                engine::Sequence::create({engine::Delay::create(kCopyFadeDelaySeconds),
                                                          engine::FadeTo::create(kCopyFadeSeconds, 0)})}),
         engine::Hide::create()}));
}

void JobBoardList::onFinishedCloseUI()
{
    // Restored before the callback, so the callback can switch touch off again and have that last.
    setTouchEnabled(true);
    // Moved out first, so getSelectedBoard is already empty during the callback and a new
    // selection made there is not wiped afterwards. The local keeps the board alive for the call,
    // since the callback receives a weak pointer.
    const std::shared_ptr<JobBoardOne> pSelected = std::move(m_pSelectedBoard);
    m_pSelectedBoard.reset();
    if (m_boardCallback) {
        // A copy: the owner may replace its callback while it runs.
        const BoardCallback callback = m_boardCallback;
        callback(pSelected, m_lastEvent);
    }
}

void JobBoardList::onTouchHoldJobBoard(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    const std::shared_ptr<JobBoardOne> pBoard = boardOf(pArgs);
    if (!pBoard) {
        return;
    }
    // The board goes straight to the callback and m_pSelectedBoard is left alone, so a hold starts
    // no selection.
    m_lastEvent = gui::kEvent_TouchHold;
    if (m_boardCallback) {
        const BoardCallback callback = m_boardCallback;
        callback(pBoard, m_lastEvent);
    }
}

void JobBoardList::setTouchEnabled(bool enabled)
{
    // The scroll area is switched together with the boards, so it is disabled as well during the
    // selection sequence.
    m_pScrollArea->setEnabled(enabled);
    for (const std::shared_ptr<JobBoardOne>& pBoard : m_boards) {
        pBoard->setTouchEnabled(enabled);
    }
}

} // namespace jqv
