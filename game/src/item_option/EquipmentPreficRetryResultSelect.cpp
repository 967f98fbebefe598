/*
 * Asks the player to choose between two versions of an item and runs the opener's function for the
 * answer. openUI hands both items to the comparison, which computes and lays out their values and
 * shows the panel once its layout is complete. A button press leads to a confirming question, and
 * only a yes there runs the matching function and closes the window. Closing sends the window to
 * the back instead of destroying it, so createOrOpen can fill the same one again.
 */
#include "item_option/EquipmentPreficRetryResultSelect.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image9Slice.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/ItemOne.h"
#include "item/ItemText.h"
#include "item/port/ItemNoticePort.h"
#include "item/status/PassiveSkillStatusCalculator.h"
#include "item_gui/ItemPopUp.h"

namespace jqv {
namespace {

// The options' own status plus what their passive skills add to the item's.
common::gmcl::BasicStatus optionShare(const ItemOne& item)
{
    // The comparison receives this function through updateInfo and calls it once for each item
    // present, so an absent item never reaches it.
    return item.coreInfo.status +
           common::gmcl::PassiveSkillStatusCalculator::calcItemStatusAdditional(
               item.getStatus(), item.coreInfo.status, item.coreInfo.passiveSkillEnhancement);
}

} // namespace

void EquipmentPreficRetryResultSelect::createOrOpen(const Parameter& param)
{
    // A window that was closed before is only at the back and is still found here. It gets its new
    // content first and then comes to the front.
    if (const std::shared_ptr<EquipmentPreficRetryResultSelect> pOpen =
            gui::WindowManager::searchWindow<EquipmentPreficRetryResultSelect>()) {
        pOpen->openUI(param);
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<EquipmentPreficRetryResultSelect>(nullptr, param);
}

EquipmentPreficRetryResultSelect* EquipmentPreficRetryResultSelect::create(const Parameter& param)
{
    auto* pWindow = new EquipmentPreficRetryResultSelect();
    return engine::finishCreate(pWindow, pWindow->init(param));
}

bool EquipmentPreficRetryResultSelect::init(const Parameter& param)
{
    if (!MenuContentWindow::init(item::popup::getTargetRect())) {
        return false;
    }
    // Changes just these two attributes; those set by the base class stay as they are.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_ShowFrontHud);
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (m_pRoot) {
        m_pYesButton = m_pRoot->findChildComponentByName<gui::Button>("YesButton");
        m_pNoButton = m_pRoot->findChildComponentByName<gui::Button>("NoButton");
        m_pBackground = m_pRoot->findChildComponentByName<gui::Button>("Background");
        m_pWindow = m_pRoot->findChildComponentByName<gui::Image9Slice>("Window");
        m_pWindowLayout = m_pRoot->findChildComponentByName<gui::Group>("WindowLayout");
        m_pParameterLayout = m_pRoot->findChildComponentByName<gui::Group>("ParameterLayout");
        m_pParameterAreaLayout = m_pRoot->findChildComponentByName<gui::ScrollArea>("ParameterAreaLayout");
    }
    // The order of the checks matters: build comes last and runs only when the root and buttons
    // were found. It rejects a missing layout part itself, which is why the four parts passed to
    // it are not tested here.
    if (!m_pRoot || !m_pYesButton || !m_pNoButton || !m_pBackground ||
        !m_comparison.build({m_pParameterLayout, m_pParameterAreaLayout, m_pWindowLayout, m_pWindow})) {
        log::push(log::Item, log::Error, "Failed to initialize EquipmentPreficRetryResultSelect. %s",
                  kLayoutFile);
        return false;
    }
    addChildComponent(m_pRoot.get());
    // The content is ready when init returns, but the buttons react only after onEnter has
    // attached their handlers.
    openUI(param);
    return true;
}

gui::Component* EquipmentPreficRetryResultSelect::getPart(const std::string& name) const
{
    // Searches the layout by name at each call. Without a layout the result is null.
    return m_pRoot ? m_pRoot->findChildComponentByName(name) : nullptr;
}

void EquipmentPreficRetryResultSelect::onEnter()
{
    // The buttons need no check because init fails without them. onExit removes the same handlers
    // in turn, so entering again does not stack a second set.
    MenuContentWindow::onEnter();
    m_pYesButton->addEventHandler(this,
                                  static_cast<EventAction>(&EquipmentPreficRetryResultSelect::onYesButton),
                                  gui::kEvent_TouchUpInside, nullptr);
    m_pNoButton->addEventHandler(this,
                                 static_cast<EventAction>(&EquipmentPreficRetryResultSelect::onNoButton),
                                 gui::kEvent_TouchUpInside, nullptr);
}

void EquipmentPreficRetryResultSelect::onExit()
{
    m_pYesButton->removeEventHandler(this,
                                     static_cast<EventAction>(&EquipmentPreficRetryResultSelect::onYesButton),
                                     gui::kEvent_TouchUpInside);
    m_pNoButton->removeEventHandler(this,
                                    static_cast<EventAction>(&EquipmentPreficRetryResultSelect::onNoButton),
                                    gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

void EquipmentPreficRetryResultSelect::onKeypadClicked(KeypadEventDispatcher::EventInfo* /*pInfo*/)
{
    // The key is not examined or passed to the base class, so no key closes this window; the
    // player has to use a button.
    FeaturePorts::get<ItemNoticePort>().popUpMessage(item::getLocalizedText(kTextTable, kKeypadText));
}

void EquipmentPreficRetryResultSelect::openUI(const Parameter& param)
{
    updateInfo(param);
    // Hidden before refresh because the comparison starts the opening animation only for a hidden
    // panel, and refresh may complete the layout at once. While skill details are still awaited,
    // only the background is seen.
    m_pWindow->setVisible(false);
    item::popup::fadeIn(*m_pBackground, item::popup::kOpenSeconds);
    refresh();
}

void EquipmentPreficRetryResultSelect::updateInfo(const Parameter& param)
{
    m_param = param;
    // Replaces both items and both functions together, so a reopened window cannot run the choice
    // of an earlier one.
    m_comparison.updateInfo(param.before, param.after, param.calculator, optionShare);
}

void EquipmentPreficRetryResultSelect::refresh()
{
    m_comparison.refresh();
}

void EquipmentPreficRetryResultSelect::onYesButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    confirm(kConfirmWriteback, true);
}

void EquipmentPreficRetryResultSelect::onNoButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    confirm(kConfirmAbandon, false);
}

void EquipmentPreficRetryResultSelect::confirm(const char* key, bool keepsNew)
{
    // The question can outlast this window, so its answer holds a weak reference and does nothing
    // once the window is gone. Answering no leaves the window open for another choice.
    const engine::WeakRef<EquipmentPreficRetryResultSelect> pWeak(this);
    FeaturePorts::get<ItemNoticePort>().popUpQuestion(
        item::getLocalizedText(kTextTable, key), [pWeak, keepsNew](bool yes) {
            const engine::RefPtr<EquipmentPreficRetryResultSelect> pSelf = pWeak.lock();
            if (!pSelf) {
                return;
            }
            if (yes) {
                pSelf->onConfirmed(keepsNew);
            }
        });
}

void EquipmentPreficRetryResultSelect::onConfirmed(bool keepsNew)
{
    // Copied before the call, since the opener's function may open this window again and so
    // replace m_param while it is running. An empty function is skipped and the window just
    // closes.
    const std::function<void()> choice = keepsNew ? m_param.yes : m_param.no;
    if (choice) {
        choice();
    }
    closeUI();
}

void EquipmentPreficRetryResultSelect::closeUI()
{
    // The animation gets a weak callback, so waiting for its end does not keep the window alive.
    if (item::popup::runClose(*m_pWindow,
                              engine::weakCallback(this, &EquipmentPreficRetryResultSelect::onClosed))) {
        item::popup::fadeOut(*m_pBackground, item::popup::kCloseSeconds);
    }
}

void EquipmentPreficRetryResultSelect::onClosed()
{
    // Keeps the window with the manager, where the search in createOrOpen finds it.
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

} // namespace jqv
