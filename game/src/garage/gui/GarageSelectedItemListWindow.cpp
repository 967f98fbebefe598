/*
 * Builds a modal grid of item icons from a layout file, and runs its buttons and its delayed,
 * animated close. The window stack calls onClose and then polls shutdown(), which stays busy while
 * m_closing is set; the end of the close animation clears that flag. m_closeable and
 * m_closeRequested let a close asked for during a move wait until setCloseable(true). Results go
 * back to the opener through dispatchEvent, which is called before the close is queued. init must
 * have succeeded before the other methods run, since they use the layout parts and the open info
 * untested.
 */
#include "garage/gui/GarageSelectedItemListWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "garage/gui/GaragePopUpMotion.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Label.h"
#include "gui/ScrollArea.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/NotifyWindow.h"
#include "item/ItemOne.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "sprite/Sprite.h"

namespace jqv::garage {

namespace {

// The row gap leaves 16 points of margin and shares the rest between the five icons.
constexpr float kRowMargin = 16.0f;
constexpr float kGapShare = 0.25f;

} // namespace

const GarageSelectedItemListWindow::Texts GarageSelectedItemListWindow::kGarageTexts{
    kLayoutFile, "Failed to load [garage selected item list window] file. %s",
    "Failed to get component [garage selected item list window]."};

GarageSelectedItemListWindow* GarageSelectedItemListWindow::create(const engine::Rect& rect,
                                                                   const std::shared_ptr<OpenInfo>& pOpenInfo)
{
    auto* pWindow = new GarageSelectedItemListWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, pOpenInfo));
}

GarageSelectedItemListWindow::~GarageSelectedItemListWindow() = default;

bool GarageSelectedItemListWindow::init(const engine::Rect& rect, const std::shared_ptr<OpenInfo>& pOpenInfo)
{
    if (!pOpenInfo || !MenuContentWindow::init(rect)) {
        return false;
    }
    // Opaque is cleared because the curtain only fades over whatever lies behind this window; the
    // other bits are added to those already set.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_MenuContent | gui::kWindowAttribute_FeaturePage |
                  gui::kWindowAttribute_ShowFrontHud);
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile, false);
    if (!m_pRoot) {
        log::push(log::Garage, log::Error, "Failed to load [garage selected item list window] file. %s",
                  kLayoutFile);
        return false;
    }
    addChildComponent(m_pRoot.get());
    // The parts are plain pointers into the tree that m_pRoot holds a reference to, so they must
    // not be used once that tree is gone.
    m_pButtonCancel = m_pRoot->findChildComponentByName<gui::Button>("buttonCancel");
    m_pButtonDecision = m_pRoot->findChildComponentByName<gui::Button>("buttonDecision");
    m_pScrollArea = m_pRoot->findChildComponentByName<gui::ScrollArea>("scrollAreaIconList");
    m_pLabelConfirm = m_pRoot->findChildComponentByName<gui::Label>("labelConfirm");
    m_pLabelCaution = m_pRoot->findChildComponentByName<gui::Label>("labelCaution");
    m_pButtonBlackCurtain = m_pRoot->findChildComponentByName<gui::Button>("buttonBlackCurtain");
    m_pImageBackground = m_pRoot->findChildComponentByName<gui::Image9Slice>("imageBackground");
    if (!m_pButtonCancel || !m_pButtonDecision || !m_pScrollArea || !m_pLabelConfirm || !m_pLabelCaution ||
        !m_pButtonBlackCurtain || !m_pImageBackground) {
        log::push(log::Garage, log::Error, "%s", m_texts.componentFailure);
        return false;
    }
    // Stored only after every check has passed; dispatchEvent and setupItemIcons dereference it
    // without a test.
    m_pOpenInfo = pOpenInfo;
    return true;
}

// Rebuilds the whole grid, dropping the former icons and rows first. Slots beyond the items, and
// null entries among them, become empty icons, so the grid always asks for full rows.
void GarageSelectedItemListWindow::setupItemIcons(const std::vector<std::shared_ptr<ItemOne>>& items)
{
    m_icons.clear();
    m_pScrollArea->removeAllChildComponents();
    // Rounds up to whole rows of five with a floor of 20 slots: 0 to 20 items give 20, 21 give (21
    // + 4) / 5 * 5 = 25, and 26 give 30.
    const std::size_t slots = items.size() <= kMinimumSlots
                                  ? kMinimumSlots
                                  : (items.size() + kIconsPerRow - 1) / kIconsPerRow * kIconsPerRow;
    const engine::Size icon = EquipmentIcon::s_iconSize;
    const float width = m_pScrollArea->getContentSize().width;
    gui::Group* pRow = nullptr;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        if (slot % kIconsPerRow == 0) {
            pRow = gui::Group::create();
            pRow->setAlign(gui::Group::kAlignHorizontal);
            pRow->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
            pRow->setContentSize(engine::Size(width, icon.height));
            // Five icons leave four gaps, hence the quarter share. With a width of 600 and icons
            // 100 wide, the gap is (600 - 500 - 16) * 0.25 = 21.
            pRow->setGap((width - static_cast<float>(kIconsPerRow) * icon.width - kRowMargin) * kGapShare);
            m_pScrollArea->addChildComponent(pRow);
        }
        std::shared_ptr<EquipmentIcon> pIcon = cc_make_shared(EquipmentIcon::create(pRow));
        if (!pIcon) {
            continue;
        }
        if (slot < items.size() && items[slot]) {
            pIcon->setupIcon(EquipmentIconInfo::kSexMyself, *items[slot]);
            pIcon->setEnabledLevel(true);
            if (m_pOpenInfo->iconsTouchable) {
                // The item travels in the event arguments, so one handler serves all the icons and
                // can tell which item was tapped.
                JQV_GUI_ADD_EVENT_ARGS_HANDLERS(GarageSelectedItemListWindow::onSelectItemIcon,
                                                pIcon->getTouchButton(), gui::kEvent_TouchUpInside,
                                                cc_make_capsule(items[slot]));
            }
        } else {
            if (gui::Image* pEmpty = pIcon->getEmptyIcon()) {
                pEmpty->setSprite(
                    jqv::Sprite::create(EquipmentIcon::getEmptyIconFileName(EquipmentIcon::kEmptyAuxiliary)));
            }
            pIcon->setEmpty(true);
        }
        pIcon->setLocked(false);
        m_icons.push_back(std::move(pIcon));
    }
}

void GarageSelectedItemListWindow::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(GarageSelectedItemListWindow::onSelectButtonCancel, m_pButtonCancel,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(GarageSelectedItemListWindow::onSelectButtonDecision, m_pButtonDecision,
                               gui::kEvent_TouchUpInside);
}

// Undoes exactly what onEnter added; a handler added there needs its removal here, or entering
// again would register it twice.
void GarageSelectedItemListWindow::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(GarageSelectedItemListWindow::onSelectButtonCancel, m_pButtonCancel,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(GarageSelectedItemListWindow::onSelectButtonDecision, m_pButtonDecision,
                                  gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

void GarageSelectedItemListWindow::dispatchEvent(ResultState state)
{
    const std::shared_ptr<Event>& pEvent = m_pOpenInfo->pEvent;
    if (pEvent && pEvent->callback) {
        // The state is written before the call because the callback receives only the event and
        // reads the result from it.
        pEvent->resultState = state;
        pEvent->callback(pEvent);
    }
}

void GarageSelectedItemListWindow::showMoveOutcome(bool succeeded, const std::string& successText,
                                                   const std::string& errorText)
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_OK;
    // The notice's callback holds this reference, so the window still exists when OK is pressed,
    // even if the stack has let go of it by then.
    engine::RefPtr<GarageSelectedItemListWindow> pKept(this);
    NotifyWindow::PopUpMessage(succeeded ? successText : errorText, parameter,
                               [pKept](NotifyWindow::NotifyWindowButtonAction) {
                                   pKept->dispatchEvent(kDone);
                                   pKept->queueClose();
                               });
    // Takes effect at once, without waiting for OK: if a close was requested during the move, its
    // animation starts here.
    setCloseable(true);
}

void GarageSelectedItemListWindow::onSelectButtonCancel(gui::Component*, gui::EventArgs*)
{
    dispatchEvent(kCancelled);
    queueClose();
}

// Does nothing at this level; a variant overrides it to carry out its move.
void GarageSelectedItemListWindow::onSelectButtonDecision(gui::Component*, gui::EventArgs*)
{
}

void GarageSelectedItemListWindow::onSelectItemIcon(gui::Component*, gui::EventArgs*)
{
}

void GarageSelectedItemListWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo == nullptr || pInfo->key != KeypadEventDispatcher::kKeyBack) {
        return;
    }
    // While a move waits for its answer the opener is not told "cancelled": the close waits for
    // the answer, whose notice reports the outcome.
    if (!m_closeable) {
        // The close still goes on the stack. onClose then finds m_closeable false and only records
        // the request, which setCloseable(true) later carries out.
        queueClose();
        return;
    }
    dispatchEvent(kCancelled);
    notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
    queueClose();
}

// The window to close is named by its class, so a subclass has to override this with its own type.
void GarageSelectedItemListWindow::queueClose()
{
    gui::WindowManager::executeCloseWindow<GarageSelectedItemListWindow>();
}

void GarageSelectedItemListWindow::setOperationEnabled(bool enabled)
{
    m_pButtonCancel->setEnabled(enabled);
    m_pButtonDecision->setEnabled(enabled);
}

void GarageSelectedItemListWindow::onClose()
{
    // From here shutdown() answers busy, which holds the window on the stack through the wait for
    // a pending move and through the animation.
    m_closing = true;
    m_closeRequested = true;
    if (m_closeable) {
        startCloseAnimation();
    }
}

void GarageSelectedItemListWindow::setCloseable(bool closeable)
{
    m_closeable = closeable;
    if (closeable && m_closeRequested) {
        startCloseAnimation();
    }
}

void GarageSelectedItemListWindow::startOpenAnimation()
{
    popup::runOpen(*m_pButtonBlackCurtain, *m_pImageBackground, kAnimationSeconds);
}

void GarageSelectedItemListWindow::startCloseAnimation()
{
    // Cleared first, so that a later setCloseable(true) does not start a second close animation.
    m_closeRequested = false;
    // Taps during the animation would otherwise dispatch another result and queue another close.
    m_pButtonCancel->setTouchEnabled(false);
    m_pButtonDecision->setTouchEnabled(false);
    // The call keeps the window alive until the stack may take it away.
    engine::RefPtr<GarageSelectedItemListWindow> pKept(this);
    if (!popup::runClose(*m_pButtonBlackCurtain, *m_pImageBackground, kAnimationSeconds, kClosePauseSeconds,
                         [pKept] { pKept->m_closing = false; })) {
        // No action was started, so the callback that clears the flag will never run; without this
        // line shutdown() would stay busy for good.
        m_closing = false;
    }
}

} // namespace jqv::garage
