/*
 * Runs a pop-up that lists a job's abilities, greying those above the job's level, next to its
 * icon, name and status. Opening reuses a window found by the window manager or builds one, then
 * goes through openUI and refresh. The ability list comes straight from the shared table or, when
 * absent, from a request whose callback looks in the table again; both paths end in
 * setupDisplayRecordList. Close handlers are armed on opening and disarmed on closing, and the
 * layout root has to be in place before the part pointers are used.
 */
#include "item_job_gui/JobAbilityDetailWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/job/JobAbilityDetailTable.h"
#include "item/job/JobInfoDictionary.h"
#include "item/port/JobIconPath.h"
#include "item_gui/ItemPopUp.h"
#include "item_job_gui/JobAbilityDetailRecord.h"
#include "item_job_gui/JobAbilityDetailStatus.h"
#include "sprite/Sprite.h"

namespace jqv {
namespace {

// The two masks share no bit, so clearing and setting do not disturb one another: attributes of
// 0x43 become 0x2 after clearing and 0x10032 after setting.
constexpr std::uint32_t kClearedAttributes = 0x1 | 0x40;
constexpr std::uint32_t kSetAttributes = 0x10 | 0x20 | 0x10000;
const engine::Color3B kGrey(166, 166, 166);
const engine::Color3B kWhite(255, 255, 255);

gui::Component* buildLayout(const std::string& path)
{
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    return gui::WindowFactory::getInstance()->createWindowFromFile(path);
}

} // namespace

void JobAbilityDetailWindow::createOrOpen(const engine::Rect& rect, int job,
                                          const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    // An open or previously closed window is refilled for the new job. It keeps the rectangle it
    // was built with; rect matters just for a new one.
    if (const std::shared_ptr<JobAbilityDetailWindow> pOpen =
            gui::WindowManager::searchWindow<JobAbilityDetailWindow>()) {
        pOpen->openUI(job, pInventory);
        return;
    }
    gui::WindowManager::createWindow<JobAbilityDetailWindow>(nullptr, rect, job, pInventory);
}

JobAbilityDetailWindow*
JobAbilityDetailWindow::create(const engine::Rect& rect, int job,
                               const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    auto* pWindow = new JobAbilityDetailWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, job, pInventory));
}

JobAbilityDetailWindow::~JobAbilityDetailWindow()
{
    // findParts leaves m_pBackground null unless all the parts were found, so a window whose init
    // failed skips the buttons here. m_pRoot is still held at this point, as members are destroyed
    // after this body.
    if (m_pBackground) {
        setCloseHandlers(false);
    }
}

bool JobAbilityDetailWindow::init(const engine::Rect& rect, int job,
                                  const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    setAttributes((getAttributes() & ~kClearedAttributes) | kSetAttributes);
    m_pRoot = buildLayout(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "[JobAbilityDetailWindow][ERROR] can't create Window from %s",
                  kLayoutFile);
        return false;
    }
    // The root joins the window before its parts are looked up, so a failed lookup leaves it
    // attached until the window itself goes.
    addChildComponent(m_pRoot.get());
    if (!findParts()) {
        log::push(log::Item, log::Error, "[JobAbilityDetailWindow][ERROR] can't find component from %s",
                  kLayoutFile);
        return false;
    }
    // Has to come before openUI, whose refresh calls through m_pStatus for a job other than -1.
    m_pStatus = JobAbilityDetailStatus::create(m_pStatusGroup, job, pInventory.get());
    openUI(job, pInventory);
    return true;
}

bool JobAbilityDetailWindow::findParts()
{
    // The names must match those in the layout file; one missing part makes the whole init fail.
    m_pBackground = m_pRoot->findChildComponentByName<gui::Button>("Background");
    m_pCloseButton = m_pRoot->findChildComponentByName<gui::Button>("CloseButton");
    m_pFrame = m_pRoot->findChildComponentByName<gui::Image9Slice>("Window");
    m_pListScroll = m_pRoot->findChildComponentByName<gui::ScrollArea>("ListScroll");
    m_pStatusGroup = m_pRoot->findChildComponentByName<gui::Group>("Status");
    m_pJobIcon = m_pRoot->findChildComponentByName<gui::Image>("JobIcon");
    m_pJobName = m_pRoot->findChildComponentByName<gui::LabelTTF>("JobNameValue");
    if (m_pBackground && m_pCloseButton && m_pFrame && m_pListScroll && m_pStatusGroup && m_pJobIcon &&
        m_pJobName) {
        return true;
    }
    // Marks the window as incomplete for the destructor, even when the background itself was
    // found.
    m_pBackground = nullptr;
    return false;
}

void JobAbilityDetailWindow::setCloseHandlers(bool armed)
{
    const auto handler = static_cast<EventAction>(&JobAbilityDetailWindow::onCloseBtnClicked);
    // A tap on the background closes the window just as the close button does.
    for (gui::Button* pButton : {m_pBackground, m_pCloseButton}) {
        // Removing first keeps a single registration per button when openUI runs on a window that
        // is already armed.
        pButton->removeEventHandler(this, handler, gui::kEvent_TouchUpInside);
        if (armed) {
            pButton->addEventHandler(this, handler, gui::kEvent_TouchUpInside, nullptr);
        }
    }
}

void JobAbilityDetailWindow::openUI(int job, const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    gui::WindowManager::bringToFront(cc_make_shared<gui::Window>(this));
    // Needed on reopening, since closeUI took the handlers away.
    setCloseHandlers(true);
    // Without its animation the frame shows at once.
    if (!item::popup::runOpen(*m_pFrame)) {
        m_pFrame->setVisible(true);
    }
    item::popup::fadeIn(*m_pBackground, item::popup::kOpenSeconds);
    refresh(job, pInventory);
    setVisible(true);
}

void JobAbilityDetailWindow::refresh(int job, const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    // With -1 nothing is touched: icon, name, status and rows keep what they showed before.
    if (job == -1) {
        return;
    }
    m_pStatus->refresh(job, pInventory.get());
    m_pJobIcon->setSprite(Sprite::create(job::gui::generatePathFromJobID(job)));
    // A job missing from the dictionary shows no name, and its abilities as at level 0.
    const JobInfo* pRecord = JobInfoDictionary::find(job);
    m_pJobName->setText(pRecord ? pRecord->getName() : std::string());
    requestAbilityDetailInfo(job, pRecord ? pRecord->getLevel() : 0);
}

void JobAbilityDetailWindow::requestAbilityDetailInfo(int job, int level)
{
    if (!JobAbilityDetailTable::isInitialized()) {
        JobAbilityDetailTable::initialize();
    }
    JobAbilityDetailTable& table = JobAbilityDetailTable::getInstance();
    // A list already in the table is shown within this call, with no request.
    if (const JobAbilityDetailList* pList = table.findJobList(job)) {
        setupDisplayRecordList(*pList, level);
        return;
    }
    // Hides the previous job's rows while the request runs. setupDisplayRecordList shows the area
    // again, so it stays hidden if the request fails.
    m_pListScroll->setVisible(false);
    // The callback's copy of this reference keeps the window alive until the answer arrives, even
    // if it is closed meanwhile. Job and level are those of the request.
    const engine::RefPtr<JobAbilityDetailWindow> pKept(this);
    table.requestAbilityDetailInfo(
        job, [pKept, job, level](ConnectState state) { pKept->findRecordList(state, job, level); });
}

void JobAbilityDetailWindow::findRecordList(ConnectState state, int job, int level)
{
    switch (state) {
    case ConnectState::Replaced:
        log::push(log::Item, log::Warning,
                  "[JobAbilityDetailWindow][WARNING] Request is already being call, this call is canceled.");
        break;
    case ConnectState::Stored:
        // The callback brings a state, not the data, so the list is looked up again; if it is
        // absent, the area stays hidden.
        if (const JobAbilityDetailList* pList = JobAbilityDetailTable::getInstance().findJobList(job)) {
            setupDisplayRecordList(*pList, level);
        }
        break;
    case ConnectState::Failed:
        log::push(log::Item, log::Error,
                  "[JobAbilityDetailWindow][ERROR] Status Code is not right.Fail to request ability detail.");
        break;
    }
}

void JobAbilityDetailWindow::setupDisplayRecordList(const JobAbilityDetailList& list, int level)
{
    const auto& details = list.getAbilities();
    // Rows are added but not dropped here, so a shorter list reuses them: after 5 abilities, a
    // list of 3 fills rows 0 to 2 and leaves rows 3 and 4 hidden.
    if (m_records.size() < details.size()) {
        resizeRecordList(details.size());
    }
    for (const engine::RefPtr<JobAbilityDetailRecord>& pRecord : m_records) {
        if (pRecord) {
            pRecord->setVisible(false);
        }
    }
    for (std::size_t at = 0; at < m_records.size() && at < details.size(); ++at) {
        JobAbilityDetailRecord* pRecord = m_records[at].get();
        // A row that could not be created ends the filling; the rows after it stay hidden.
        if (!pRecord) {
            break;
        }
        pRecord->setVisible(true);
        pRecord->updateParams(details[at]);
        // An ability at exactly the job's level counts as reached: at level 10, one of level 10 is
        // white and one of level 11 grey.
        pRecord->setColor(details[at].src.level > level ? kGrey : kWhite);
    }
    m_pListScroll->setGroupAutoSize(true);
    m_pListScroll->setVisible(true);
}

void JobAbilityDetailWindow::resizeRecordList(std::size_t count)
{
    // New slots start empty and are filled below, which also retries slots whose creation failed
    // earlier. A smaller count would drop the references to the last rows.
    m_records.resize(count);
    for (engine::RefPtr<JobAbilityDetailRecord>& pRecord : m_records) {
        if (!pRecord) {
            pRecord = JobAbilityDetailRecord::create(*m_pListScroll);
        }
    }
}

void JobAbilityDetailWindow::onCloseBtnClicked(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // Neither argument is used, which lets onKeypadClicked call this handler with nulls.
    closeUI();
}

void JobAbilityDetailWindow::closeUI()
{
    // Disarmed before the animation starts, so a second tap on either button does not start
    // another close.
    setCloseHandlers(false);
    // Held by the animation's callback, so the window still exists when onClosed runs.
    const engine::RefPtr<JobAbilityDetailWindow> pKept(this);
    // Without its animation the window goes back at once.
    if (!item::popup::runClose(*m_pFrame, [pKept] { pKept->onClosed(); })) {
        onClosed();
    }
    item::popup::fadeOut(*m_pBackground, item::popup::kCloseSeconds);
}

void JobAbilityDetailWindow::onClosed() // NOLINT(bugprone-virtual-near-miss): the pop-up's own end
{
    // The window keeps its parts and rows, so createOrOpen can refill it instead of loading the
    // layout again.
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

void JobAbilityDetailWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key is handled here and not passed on; other keys, and a null pInfo, go to the base
    // class.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        onCloseBtnClicked(nullptr, nullptr);
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

} // namespace jqv
