/*
 * Shows a pop-up with deposit and take-out commands and two tabs that choose which garage those
 * commands act on. The current tab is a Behaviour object that supplies the pictures, the seal
 * state, the windows to open and the sync of its garage's copy. A command opens its window at once
 * if the copy needs no sync; otherwise it is parked in m_pendingOpen until the behaviour reports
 * ready or an error. Opening closes the menu, which then holds a reference to itself until the
 * opened window is removed, because that removal may lead back to the equipment list.
 */
#include "garage_screens/menu/GarageMenuWindow.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "garage/GarageEventHandlerImpl.h"
#include "garage/GarageManager.h"
#include "garage/accomplished/AccomplishedItemGarage.h"
#include "garage/accomplished/EventHandlerImpl.h"
#include "garage/accomplished/gui/takeout/TakeOutItemSelectWindow.h"
#include "garage/gui/GaragePopUpMotion.h"
#include "garage/gui/takeout/GarageTakeOutItemSelectWindow.h"
#include "garage_screens/accomplished/DepositItemSelectWindow.h"
#include "garage_screens/deposit/GarageDepositItemSelectWindow.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/NotifyWindow.h"
#include "item/ItemText.h"
#include "item_change/ListEquipment.h"
#include "sprite/Sprite.h"
#include "system/layer/LoadingLayer.h"
#include "system/localize/LocalizeText.h"

namespace jqv::garage {

namespace {

constexpr const char* kLoadFailure = "Failed to load [garage menu window] file. %s";
constexpr const char* kComponentFailure = "Failed to get component [garage menu window].";
constexpr int kBackgroundAnchor = 15;
// Below the pop-up's other parts, which the replaced background would otherwise cover.
constexpr int kBackgroundZOrder = -1;

// False while OwnManager is not initialized, so both garages count as sealed then.
bool isEventFlagStand(int flag)
{
    return OwnManager::isInitialized() &&
           OwnManager::getInstance()->isEventFlagStand(static_cast<e_EventFlagsType>(flag));
}

template <class T> T* partOf(const gui::Component& root, const char* name)
{
    return root.findChildComponentByName<T>(name);
}

// Passed to SyncedBehaviour as a template argument, so the manager is looked up again at each use
// instead of being held as a reference.
GarageManager& garageCopy()
{
    return *GarageManager::getInstance();
}

// What the two behaviours share over their garage's copy, reached through `copy` at every use (the
// copy may be replaced while a menu waits on the stack), and its event adapter.
template <class Copy, Copy& (*copy)(), class HandlerImpl>
class SyncedBehaviour : public GarageMenuWindow::Behaviour {
public:
    explicit SyncedBehaviour(GarageMenuWindow& window)
        : Behaviour(window), m_pHandler(std::make_shared<HandlerImpl>())
    {
        copy().addEventHandler(m_pHandler.get());
    }
    // The copy was given a raw pointer, so it is taken back here, before m_pHandler lets go of the
    // handler.
    ~SyncedBehaviour() override { copy().removeEventHandler(m_pHandler.get()); }

    bool isNeedSyncGarage() const override
    {
        // A copy that is already syncing counts as needing a sync, so a command pressed meanwhile
        // waits for the callbacks instead of opening on a list that is still being fetched.
        const unsigned state = copy().getState();
        return state == Copy::kStateNotInStep || state == Copy::kStateSyncing;
    }

    void syncGarage() override
    {
        GarageMenuWindow* pWindow = &window();
        HandlerImpl* pHandler = m_pHandler.get();
        // Each callback clears both before it reaches the window, so whichever fires first is the
        // only one.
        m_pHandler->onReady = [pWindow, pHandler] {
            disarm(*pHandler);
            pWindow->onGarageReady();
        };
        m_pHandler->onSyncError = [pWindow, pHandler] {
            disarm(*pHandler);
            pWindow->onGarageSyncError();
        };
        // Comes last because the sync can end inside this call; callbacks set after it would miss
        // that end.
        copy().syncItemListWithServer();
    }

private:
    static void disarm(HandlerImpl& handler)
    {
        handler.onReady = nullptr;
        handler.onSyncError = nullptr;
    }

    std::shared_ptr<HandlerImpl> m_pHandler;
};

} // namespace

// The tab of the ordinary garage. Event flag 46 unseals it; without the flag the sealed character
// picture is chosen and showTabs disables both commands.
class GarageMenuWindow::GarageBehaviour
    : public SyncedBehaviour<GarageManager, garageCopy, GarageEventHandlerImpl> {
public:
    static constexpr int kUnsealFlag = 46;

    explicit GarageBehaviour(GarageMenuWindow& window) : SyncedBehaviour(window) {}

    DisplayType getDisplayType() const override { return kDisplayType_Garage; }
    void openDepositWindow() override { window().openWindow<GarageDepositItemSelectWindow>(); }
    void openTakeOutWindow() override { window().openWindow<GarageTakeOutItemSelectWindow>(); }
    bool isUnsealGarage() const override { return isEventFlagStand(kUnsealFlag); }
    std::string getBackgroundPath() const override { return "gui/common_base/popup02.png"; }
    std::string getTitlePath() const override { return "gui/garage/garage_popup_parts02.png"; }
    std::string getCharacterPath() const override
    {
        return readPicturePath(isUnsealGarage() ? "garage_settings.menu.character_image"
                                                : "garage_settings.menu.character_sealed_image");
    }
    gui::Button* getTargetSwitchButton() const override { return window().getButtonSwitchGarage(); }
};

// The same arrangement for the accomplished item garage, with its own copy, event handler,
// settings keys and event flag 47. The flags are separate, so one garage can be sealed while the
// other is usable.
class GarageMenuWindow::AccomplishedItemGarageBehaviour
    : public SyncedBehaviour<accomplished_item_garage::AccomplishedItemGarage,
                             accomplished_item_garage::Garage, accomplished_item_garage::EventHandlerImpl> {
public:
    static constexpr int kUnsealFlag = 47;

    explicit AccomplishedItemGarageBehaviour(GarageMenuWindow& window) : SyncedBehaviour(window) {}

    DisplayType getDisplayType() const override { return kDisplayType_AccomplishedItemGarage; }
    void openDepositWindow() override
    {
        window().openWindow<accomplished_item_garage::DepositItemSelectWindow>();
    }
    void openTakeOutWindow() override
    {
        window().openWindow<accomplished_item_garage::TakeOutItemSelectWindow>();
    }
    bool isUnsealGarage() const override { return isEventFlagStand(kUnsealFlag); }
    std::string getBackgroundPath() const override { return "gui/common_base/popup03.png"; }
    std::string getTitlePath() const override { return "gui/garage/garage_popup_parts04.png"; }
    std::string getCharacterPath() const override
    {
        return readPicturePath(isUnsealGarage()
                                   ? "accomplished_item_garage_settings.menu.character_image"
                                   : "accomplished_item_garage_settings.menu.character_sealed_image");
    }
    gui::Button* getTargetSwitchButton() const override
    {
        return window().getButtonSwitchAccomplishedItemGarage();
    }
};

GarageMenuWindow* GarageMenuWindow::create(const engine::Rect& rect, OpenedBy openedBy)
{
    auto* pWindow = new GarageMenuWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, openedBy));
}

// Returns the configured path only if isRelativeResourcePath accepts it. A refused value is logged
// by its key and becomes an empty string, which switchDisplay takes to mean no picture.
std::string GarageMenuWindow::readPicturePath(const std::string& key)
{
    std::string path = LocalizeText::get(kSettingsTable, key).string_value();
    if (item::isRelativeResourcePath(path)) {
        return path;
    }
    log::push(log::Garage, log::Error, "[ garage ][ error ] refused picture path. key:%s", key.c_str());
    return {};
}

bool GarageMenuWindow::init(const engine::Rect& rect, OpenedBy openedBy)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // Clears the opaque bit and adds three others while keeping the rest of what is already set,
    // so it has to follow the base class's init.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_MenuContent | gui::kWindowAttribute_FeaturePage |
                  gui::kWindowAttribute_ShowFrontHud);
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile, false);
    if (!m_pRoot) {
        log::push(log::Garage, log::Error, kLoadFailure, kLayoutFile);
        return false;
    }
    addChildComponent(m_pRoot.get());
    if (!fetchComponents()) {
        log::push(log::Garage, log::Error, "%s", kComponentFailure);
        return false;
    }
    // Must wait until fetchComponents has succeeded, since switchDisplay uses the parts without
    // testing them. No behaviour exists yet, so this first call cannot take the early return for
    // an unchanged tab.
    switchDisplay(kDisplayType_Garage);
    m_openedBy = openedBy;
    startOpenAnimation();
    return true;
}

// Looks up all parts first and tests them together at the end; one missing part makes init fail.
// The background must also have a parent, because replaceBackground swaps the picture inside it.
bool GarageMenuWindow::fetchComponents()
{
    const gui::Component& root = *m_pRoot;
    m_pGroupPopup = partOf<gui::Group>(root, "groupPopup");
    m_pButtonDeposit = partOf<gui::Button>(root, "buttonDeposit");
    m_pButtonTakeOut = partOf<gui::Button>(root, "buttonTakeOut");
    m_pButtonClose = partOf<gui::Button>(root, "buttonClose");
    m_pButtonBlackCurtain = partOf<gui::Button>(root, "buttonBlackCurtain");
    m_pImageBackground = partOf<gui::Image9Slice>(root, "imageBackground");
    m_pImageTitle = partOf<gui::Image>(root, "imageTitle");
    m_pImageCharacter = partOf<gui::Image>(root, "imageCharacter");
    m_pGroupSwitch = partOf<gui::Group>(root, "groupSwitch");
    m_pButtonSwitchGarage = partOf<gui::Button>(root, "buttonSwitchGarage");
    m_pButtonSwitchAccomplishedItemGarage = partOf<gui::Button>(root, "buttonSwitchAccomplishedItemGarage");
    return m_pGroupPopup && m_pButtonDeposit && m_pButtonTakeOut && m_pButtonClose && m_pButtonBlackCurtain &&
           m_pImageBackground && m_pImageTitle && m_pImageCharacter && m_pGroupSwitch &&
           m_pButtonSwitchGarage && m_pButtonSwitchAccomplishedItemGarage &&
           m_pImageBackground->getParentComponent() != nullptr;
}

// Changes the behaviour, then redraws whatever depends on it. Asking for the tab already shown
// does nothing, and an unknown type is logged and treated as the ordinary garage. The new
// behaviour registers with its garage before the assignment releases the old one, and a parked
// command keeps the old one alive through its own reference.
void GarageMenuWindow::switchDisplay(DisplayType type)
{
    if (m_pBehaviour && m_pBehaviour->getDisplayType() == type) {
        return;
    }
    switch (type) {
    case kDisplayType_Garage:
        m_pBehaviour = std::make_shared<GarageBehaviour>(*this);
        break;
    case kDisplayType_AccomplishedItemGarage:
        m_pBehaviour = std::make_shared<AccomplishedItemGarageBehaviour>(*this);
        break;
    default:
        debug::logAssertFailure("unknown display type.");
        m_pBehaviour = std::make_shared<GarageBehaviour>(*this);
        break;
    }
    replaceBackground(m_pBehaviour->getBackgroundPath());
    m_pImageTitle->setSprite(Sprite::create(m_pBehaviour->getTitlePath()));
    const std::string character = m_pBehaviour->getCharacterPath();
    // An empty path comes from a refused setting; a null sprite is set then, and no load is tried.
    m_pImageCharacter->setSprite(character.empty() ? nullptr : Sprite::create(character));
    showTabs();
}

// Changes the picture by exchanging the whole component. The new one is created and checked before
// the old one is removed, so if creation fails the old background stays in place.
// m_pImageBackground must end up on the new component, because the next switch reads the parent
// from it.
void GarageMenuWindow::replaceBackground(const std::string& path)
{
    gui::Component* pParent = m_pImageBackground->getParentComponent();
    gui::Image9Slice* pBackground = gui::Image9Slice::create(path);
    if (pParent == nullptr || pBackground == nullptr) {
        return;
    }
    pParent->removeChildComponent(m_pImageBackground);
    pBackground->setAnchor(kBackgroundAnchor);
    pParent->addChildComponent(pBackground, kBackgroundZOrder);
    m_pImageBackground = pBackground;
}

void GarageMenuWindow::showTabs()
{
    for (gui::Button* pCommand : {m_pButtonDeposit, m_pButtonTakeOut}) {
        // A sealed garage offers neither command, while the tabs below stay usable so that the
        // other garage can still be reached.
        pCommand->setEnabled(m_pBehaviour->isUnsealGarage());
        pCommand->setTouchEnabled(m_pBehaviour->isUnsealGarage());
    }
    if (const gui::Component::ComponentList* pChildren = m_pGroupSwitch->getChildComponents()) {
        for (const engine::RefPtr<gui::Component>& pChild : *pChildren) {
            if (auto* pTab = dynamic_cast<gui::Button*>(pChild.get())) {
                // On a tab, enabled marks the one being shown, and touch works the other way
                // round. The loop puts every tab in the unselected state, and the target is then
                // changed. With the ordinary garage shown, its tab ends enabled, untouchable and
                // at order 1, and the other ends disabled, touchable and at order 0.
                pTab->setEnabled(false);
                pTab->setTouchEnabled(true);
                pTab->setLocalZOrder(0);
            }
        }
    }
    if (gui::Button* pTarget = m_pBehaviour->getTargetSwitchButton()) {
        pTarget->setEnabled(true);
        pTarget->setTouchEnabled(false);
        pTarget->setLocalZOrder(1);
    }
}

bool GarageMenuWindow::isNeedSyncGarage() const
{
    return m_pBehaviour && m_pBehaviour->isNeedSyncGarage();
}

void GarageMenuWindow::syncGarage()
{
    // Set before the sync starts, because a sync that ends inside the call clears it through
    // onSyncEnd. Set afterwards, it would bring up a loading layer for a sync that is already
    // over.
    m_isSyncRunning = true;
    m_pBehaviour->syncGarage();
    // A sync that fails at once (no connection) has already ended: nothing is left to wait for.
    if (m_isSyncRunning) {
        loading::LoadingLayer::getInstance()->show(loading::LoadingLayer::WindowType::kNormal,
                                                   loading::LoadingLayer::MessageType::kDataLoading);
        m_isShowingLoading = true;
    }
}

// Runs at either end of a sync and again from onExit. m_isShowingLoading pairs each hide with this
// menu's own show, so leaving without a sync does not touch the loading layer.
void GarageMenuWindow::onSyncEnd()
{
    m_isSyncRunning = false;
    if (m_isShowingLoading) {
        m_isShowingLoading = false;
        loading::LoadingLayer::getInstance()->hide();
    }
}

void GarageMenuWindow::onGarageReady()
{
    onSyncEnd();
    if (m_pendingOpen) {
        // Run from a local because opening closes this menu and onExit clears m_pendingOpen. The
        // local keeps the function, and the behaviour it captured, alive until the call returns.
        // The member is then emptied explicitly, as a moved-from std::function may still hold
        // something.
        const std::function<void()> open = std::move(m_pendingOpen);
        m_pendingOpen = nullptr;
        open();
    }
}

// Drops the parked command before closing, so a failed sync opens nothing; the player gets a
// message and has to open the menu again to retry.
void GarageMenuWindow::onGarageSyncError()
{
    onSyncEnd();
    m_pendingOpen = nullptr;
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
    NotifyWindow::PopUpMessage(LocalizeText::get(kSettingsTable, kSyncErrorKey).string_value(),
                               NotifyWindow::Parameter(), nullptr);
}

void GarageMenuWindow::openDepositOrTakeOut(bool deposit)
{
    // Captured by value below, so a parked command opens the window of the tab it was pressed on,
    // even if another tab has been chosen by the time the sync ends.
    const std::shared_ptr<Behaviour> pBehaviour = m_pBehaviour;
    const auto open = [pBehaviour, deposit] {
        if (deposit) {
            pBehaviour->openDepositWindow();
        } else {
            pBehaviour->openTakeOutWindow();
        }
    };
    if (!pBehaviour->isNeedSyncGarage()) {
        open();
        return;
    }
    // Parked before the sync starts, so that a sync ending inside the call finds it. There is one
    // slot: if take-out is pressed while a deposit waits, only take-out opens.
    m_pendingOpen = open;
    syncGarage();
}

// Adapts the typed createWindow to the untyped callback that replaceBy takes, which keeps the
// closing and lifetime steps in one function that is not a template.
template <class T> void GarageMenuWindow::openWindow()
{
    replaceBy([](const engine::Rect& rect, const std::function<void(gui::Window*)>& created) {
        return gui::WindowManager::createWindow<T>(
            [created](const std::shared_ptr<T>& pWindow) { created(pWindow.get()); }, rect);
    });
}

void GarageMenuWindow::replaceBy(const WindowCreation& creation)
{
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
    gui::WindowManager::closeWindow(static_cast<gui::WindowManager::CloseAllMode>(kCloseAllFeaturePages));
    // The menu has just been closed, so the callback carries its own reference in case the new
    // window is reported after the stack has let the menu go.
    engine::RefPtr<GarageMenuWindow> pSelf(this);
    creation(getLayoutRect(), [pSelf](gui::Window* pWindow) { pSelf->onWindowOpened(pWindow); });
}

void GarageMenuWindow::onWindowOpened(gui::Window* pWindow)
{
    if (pWindow == nullptr) {
        return;
    }
    // The handler below is registered with a plain pointer, so the menu holds itself until the
    // window's removal event reaches onCloseWindow, which ends the cycle. A null window would send
    // no such event, which is why the test above returns before the reference is taken.
    m_pKeptForOpenedWindow = engine::RefPtr<GarageMenuWindow>(this);
    pWindow->addEventHandler(this, static_cast<gui::Component::EventAction>(&GarageMenuWindow::onCloseWindow),
                             gui::kEvent_WindowRemoved, nullptr);
}

void GarageMenuWindow::onCloseWindow(gui::Component* pSender, gui::EventArgs* /*pArgs*/)
{
    // Released when this call ends: the menu may go with it.
    const engine::RefPtr<GarageMenuWindow> pKept = std::move(m_pKeptForOpenedWindow);
    m_pKeptForOpenedWindow = nullptr;
    auto* pWindow = dynamic_cast<gui::Window*>(pSender);
    if (pWindow != nullptr) {
        pWindow->removeEventHandler(
            this, static_cast<gui::Component::EventAction>(&GarageMenuWindow::onCloseWindow),
            gui::kEvent_WindowRemoved);
    }
    // Both conditions are needed: a window closed with the back reason under a menu opened from
    // the equipment list returns there. With another close reason, or another opener, nothing is
    // opened.
    if (pWindow != nullptr && pWindow->getCloseReason() == kCloseReasonBack &&
        m_openedBy == kOpenedBy_ListEquipment) {
        gui::WindowManager::createWindow<ListEquipment>(nullptr, getLayoutRect());
    }
}

void GarageMenuWindow::onSelectButtonDeposit(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    openDepositOrTakeOut(true);
}

void GarageMenuWindow::onSelectButtonTakeOut(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    openDepositOrTakeOut(false);
}

void GarageMenuWindow::onSelectButtonClose(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::WindowManager::closeWindow(cc_make_shared<gui::Window>(this));
}

// Both tabs share this handler and are told apart by the sender.
void GarageMenuWindow::onSelectSwitchDisplayTab(gui::Component* pSender, gui::EventArgs* /*pArgs*/)
{
    if (pSender == m_pButtonSwitchGarage) {
        switchDisplay(kDisplayType_Garage);
    } else if (pSender == m_pButtonSwitchAccomplishedItemGarage) {
        switchDisplay(kDisplayType_AccomplishedItemGarage);
    }
}

// Handlers are added on entry and removed in onExit with the same arguments. One added here
// without its counterpart there would be registered a second time if the menu is entered again.
void GarageMenuWindow::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(GarageMenuWindow::onSelectButtonDeposit, m_pButtonDeposit,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(GarageMenuWindow::onSelectButtonTakeOut, m_pButtonTakeOut,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(GarageMenuWindow::onSelectButtonClose, m_pButtonClose,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(GarageMenuWindow::onSelectSwitchDisplayTab, m_pButtonSwitchGarage,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(GarageMenuWindow::onSelectSwitchDisplayTab,
                               m_pButtonSwitchAccomplishedItemGarage, gui::kEvent_TouchUpInside);
}

void GarageMenuWindow::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(GarageMenuWindow::onSelectButtonDeposit, m_pButtonDeposit,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(GarageMenuWindow::onSelectButtonTakeOut, m_pButtonTakeOut,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(GarageMenuWindow::onSelectButtonClose, m_pButtonClose,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(GarageMenuWindow::onSelectSwitchDisplayTab, m_pButtonSwitchGarage,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(GarageMenuWindow::onSelectSwitchDisplayTab,
                                  m_pButtonSwitchAccomplishedItemGarage, gui::kEvent_TouchUpInside);
    // Leaving ends the wait as well: the loading layer goes and the parked command is dropped. A
    // ready callback that arrives later then finds no layer to hide and nothing to open.
    onSyncEnd();
    m_pendingOpen = nullptr;
    MenuContentWindow::onExit();
}

void GarageMenuWindow::onClose()
{
    // Set before the animation, because startCloseAnimation clears it at once when the animation
    // cannot run; in the other order it would stay set.
    m_closing = true;
    startCloseAnimation();
}

void GarageMenuWindow::startOpenAnimation()
{
    popup::runOpen(*m_pButtonBlackCurtain, *m_pGroupPopup, kAnimationSeconds);
}

void GarageMenuWindow::startCloseAnimation()
{
    // Stops a further tap from starting another close or a command while the menu is on its way
    // out.
    for (gui::Button* pButton : {m_pButtonClose, m_pButtonDeposit, m_pButtonTakeOut}) {
        pButton->setTouchEnabled(false);
    }
    // The call keeps the menu alive until the stack may take it away.
    engine::RefPtr<GarageMenuWindow> pKept(this);
    // If runClose returns false, the flag is cleared right here; otherwise the callback clears it,
    // and the reference it captured lasts as long as the callback is held.
    if (!popup::runClose(*m_pButtonBlackCurtain, *m_pGroupPopup, kAnimationSeconds, kClosePauseSeconds,
                         [pKept] { pKept->m_closing = false; })) {
        m_closing = false;
    }
}

} // namespace jqv::garage
