/*
 * Runs a pop-up for one job, from building its layout to handing itself back to the window
 * manager. init finds the parts and adds a dimming backdrop, then openUI looks up the job, fills
 * the ability and category lists, arms the buttons and starts the opening animation. Close button,
 * backdrop and back key all lead to closeUI, which disarms the buttons and lets onClosed finish
 * once the animation ends. The stored job and inventory are read again when the player asks for
 * the ability details.
 */
#include "item_job_gui/JobDetailWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "gui/SolidColorRectangle.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/job/JobAbilitySrcTable.h"
#include "item/job/JobInfoDictionary.h"
#include "item/port/JobIconPath.h"
#include "item_gui/ItemPopUp.h"
#include "item_job_gui/JobAbilityDetailWindow.h"
#include "item_job_gui/JobAbilityList.h"
#include "item_select/EquipmentCategoryIconList.h"
#include "sprite/Sprite.h"

#include "engine/loop/Director.h"

#include <algorithm>

namespace jqv {
namespace {

constexpr std::uint32_t kClearedAttributes = 0x1;
constexpr std::uint32_t kSetAttributes = 0x10 | 0x20 | 0x10000;
constexpr const char* kInitFailed = "Failed to initialize JobDetailWindow.";

gui::Component* buildLayout(const std::string& path)
{
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    return gui::WindowFactory::getInstance()->createWindowFromFile(path);
}

} // namespace

JobDetailWindow* JobDetailWindow::create(int job, const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    auto* pWindow = new JobDetailWindow();
    return engine::finishCreate(pWindow, pWindow->init(job, pInventory));
}

JobDetailWindow::~JobDetailWindow()
{
    // This button is the last required part init looks for, so when it is set the close button and
    // the backdrop exist too, and setHandlers can use them unchecked. After a failed init there is
    // nothing to disarm.
    if (m_pShowAbilityButton) {
        setHandlers(false);
    }
}

bool JobDetailWindow::init(int job, const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    if (!gui::Window::init()) {
        return false;
    }
    m_pRoot = buildLayout(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, kInitFailed);
        return false;
    }
    const engine::Size rootSize = m_pRoot->getContentSize();
    item::popup::placeInTargetRect(*this, item::popup::getTargetRect(), rootSize);
    m_pRoot->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    m_pRoot->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    addChildComponent(m_pRoot.get());
    // Bits outside the two masks survive: attributes of 0x5 become 0x10034, losing 0x1 and gaining
    // 0x10030.
    setAttributes((getAttributes() & ~kClearedAttributes) | kSetAttributes);

    m_pAbilityList = JobAbilityList::create(
        cc_make_shared(m_pRoot->findChildComponentByName<gui::ScrollArea>("AbilityList")), kAbilityRows);
    m_pCategoryIcons = EquipmentCategoryIconList::create(
        cc_make_shared(m_pRoot->findChildComponentByName<gui::Group>("EquipmentCategoryIconListFrame")),
        kCategoryIcons);
    m_pJobNameValue = m_pRoot->findChildComponentByName<gui::LabelTTF>("JobNameValue");
    m_pCloseButton = m_pRoot->findChildComponentByName<gui::Button>("CloseButton");
    m_pFrame = m_pRoot->findChildComponentByName<gui::Image9Slice>("Window");
    // These two are required because setHandlers, openUI and closeUI use them without a check. The
    // name label, icon and both lists are optional and are tested at each use.
    if (!m_pCloseButton || !m_pFrame) {
        log::push(log::Item, log::Error, kInitFailed);
        return false;
    }
    if (!createBackdrop()) {
        return false;
    }
    m_pJobIcon = m_pRoot->findChildComponentByName<gui::Image>("JobIcon");
    m_pShowAbilityButton = m_pRoot->findChildComponentByName<gui::Button>("ShowJobAbilityButton");
    if (!m_pShowAbilityButton) {
        log::push(log::Item, log::Error, "[JobDetailWindow] Failed to find component ShowJobAbilityButton");
        return false;
    }
    // Hidden until openUI succeeds. With job -1, or a job the dictionary lacks, init still returns
    // true and the window stays hidden with its handlers unarmed.
    m_pRoot->setVisible(false);
    if (job != -1) {
        openUI(job);
    }
    // Setting this after openUI does no harm, since the inventory is read only when the ability
    // details are requested.
    if (pInventory) {
        m_pInventory = pInventory;
    }
    return true;
}

bool JobDetailWindow::createBackdrop()
{
    const engine::Size screen = engine::Director::getInstance().getWinSize();
    gui::SolidColorRectangle* pRectangle = gui::SolidColorRectangle::create(0, 0, 0, kBackdropAlpha, screen);
    // A failed rectangle also gives an empty backdrop, so the one check below covers both
    // creations.
    m_pBackdrop = pRectangle ? gui::Button::create(pRectangle, nullptr) : nullptr;
    if (!m_pBackdrop) {
        return false;
    }
    m_pBackdrop->setTouchEnabled(true);
    m_pBackdrop->setContentSize(screen);
    m_pBackdrop->setEnabledContentSize(true);
    // As a child of the root the backdrop is shown and hidden together with the rest of the
    // layout.
    m_pRoot->addChildComponent(m_pBackdrop.get());
    return true;
}

// Arms or disarms the close button, backdrop, ability button and ability list together. It needs
// all three buttons, so it may run only after init has found or created them.
void JobDetailWindow::setHandlers(bool armed)
{
    const auto close = static_cast<EventAction>(&JobDetailWindow::onSelectCloseButton);
    const auto show = static_cast<EventAction>(&JobDetailWindow::onSelectShowJobAbilityDetailButton);
    for (gui::Button* pButton : {m_pCloseButton, m_pBackdrop.get()}) {
        // Removing first makes arming repeatable: calling openUI twice leaves one handler, so one
        // tap does not call closeUI twice.
        pButton->removeEventHandler(this, close, gui::kEvent_TouchUpInside);
        if (armed) {
            pButton->addEventHandler(this, close, gui::kEvent_TouchUpInside, nullptr);
        }
    }
    m_pShowAbilityButton->removeEventHandler(this, show, gui::kEvent_TouchUpInside);
    if (armed) {
        m_pShowAbilityButton->addEventHandler(this, show, gui::kEvent_TouchUpInside, nullptr);
    }
    if (m_pAbilityList) {
        m_pAbilityList->setDetailCallback(
            armed ? JobAbilityList::DetailCallback(
                        [this](gui::Component*, gui::EventArgs*) { onTouchAbilityList(); })
                  : nullptr);
    }
}

void JobDetailWindow::openUI(int job)
{
    // Looked up before any member changes, so an unknown job keeps the previous job, name, lists
    // and handlers intact.
    const JobInfo* pRecord = JobInfoDictionary::find(job);
    if (!pRecord) {
        return;
    }
    m_job = job;
    m_jobName = pRecord->getName();
    if (m_pAbilityList) {
        m_pAbilityList->setupDisplayAbilities(JobAbilitySrcTable::find(job), pRecord->getLevel());
    }
    if (m_pCategoryIcons) {
        std::vector<item::category::ID> categories;
        for (const JobInfo::EffectiveEquipmentInfo& equipment : pRecord->getEffectiveEquipments()) {
            categories.push_back(equipment.category);
        }
        // Makes the icon order independent of the record's order. Duplicates are kept: categories
        // 7, 3, 7 are passed on as 3, 7, 7.
        std::sort(categories.begin(), categories.end());
        m_pCategoryIcons->setupDisplayCategories(categories);
    }
    setHandlers(true);
    // Without its animation the frame shows at once.
    if (!item::popup::runOpen(*m_pFrame)) {
        m_pFrame->setVisible(true);
    }
    item::popup::fadeIn(*m_pBackdrop, item::popup::kOpenSeconds);
    m_pRoot->setVisible(true);
    refresh();
}

void JobDetailWindow::refresh()
{
    if (m_pJobNameValue) {
        m_pJobNameValue->setText(m_jobName);
    }
    if (m_pAbilityList) {
        m_pAbilityList->refresh();
    }
    if (m_pCategoryIcons) {
        m_pCategoryIcons->refresh();
    }
    if (m_pJobIcon) {
        m_pJobIcon->setSprite(Sprite::create(job::gui::generatePathFromJobID(m_job)));
    }
}

void JobDetailWindow::onSelectCloseButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void JobDetailWindow::onSelectShowJobAbilityDetailButton(gui::Component* /*pSender*/,
                                                         gui::EventArgs* /*pArgs*/)
{
    onTouchAbilityList();
}

void JobDetailWindow::onTouchAbilityList()
{
    // Both the button and the ability list end here. Job and inventory are taken at the moment of
    // the tap, so a window reopened for another job passes on the new one.
    JobAbilityDetailWindow::createOrOpen(item::popup::getTargetRect(), m_job, m_pInventory);
}

void JobDetailWindow::closeUI()
{
    // Disarmed before the animation starts, so further taps on the closing window do not begin a
    // second close.
    setHandlers(false);
    // The callback holds a copy of this reference, which keeps the window alive until the
    // animation has called onClosed. The local one also covers the path without animation, where
    // onClosed runs first and the backdrop is still used afterwards.
    const engine::RefPtr<JobDetailWindow> pKept(this);
    // Without its animation the window closes at once.
    if (!item::popup::runClose(*m_pFrame, [pKept] { pKept->onClosed(); })) {
        onClosed();
    }
    item::popup::fadeOut(*m_pBackdrop, item::popup::kCloseSeconds);
}

void JobDetailWindow::onClosed() // NOLINT(bugprone-virtual-near-miss): the pop-up's own end
{
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

void JobDetailWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    // The back key closes the window and is not passed on; other keys, and a null event, go to the
    // base class.
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        closeUI();
        return;
    }
    gui::Window::onKeypadClicked(pInfo);
}

void JobDetailWindow::setVisible(bool visible)
{
    // There is no root before init has built the layout; the call then does nothing.
    if (m_pRoot) {
        m_pRoot->setVisible(visible);
    }
}

} // namespace jqv
