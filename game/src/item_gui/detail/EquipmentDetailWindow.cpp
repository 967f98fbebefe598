/*
 * Drives a pop-up that shows one item or compares two, and reports the player's choice to its
 * opener. createOrOpen reuses a window that is already there or has one made; openUI takes the
 * parameters and hooks up buttons, garage and network, and refresh brings the data into the
 * panels. Button handlers store a command and an item UID in m_pEvent through leave, closeUI
 * undoes the hooks and starts the closing motion, and onClosed calls the opener. Garage, protect
 * and option-draw results arrive later through callbacks.
 */
#include "item_gui/detail/EquipmentDetailWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "character/OwnManager.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "garage/GarageEventHandlerImpl.h"
#include "garage/gui/GarageStockCountView.h"
#include "gui/Anchor.h"
#include "gui/Button.h"
#include "gui/GUIComponentState.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/LabelTTF.h"
#include "gui/ToggleButton.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemOne.h"
#include "item/ItemPaths.h"
#include "item/ItemRules.h"
#include "item/ItemText.h"
#include "item/NetworkClient.h"
#include "item/port/EquipmentDetailFusionPort.h"
#include "item/port/FusionRarity.h"
#include "item/port/ItemNoticePort.h"
#include "item_gui/EquipmentSkillDetailWindow.h"
#include "item_gui/ItemPopUp.h"
#include "item_gui/detail/AntiBuffPanel.h"
#include "item_gui/detail/EquipmentPrefixSealWindow.h"
#include "item_gui/detail/MainPanel.h"
#include "item_gui/detail/PrefixPanel.h"
#include "item_gui/detail/SkillPanel.h"
#include "item_gui/detail/port/EquipmentDetailGaragePort.h"
#include "network/NetworkManager.h"
#include "network/ReceiveEventType.h"
#include "network/fusion/LotCore_Response.h"
#include "network/item/ItemMultipleProtect_Response.h"
#include "network/rpc/TypedAnswer.h"
#include "sprite/Sprite.h"

#include "engine/loop/Director.h"

#include <cstdio>
#include <utility>

namespace jqv {
namespace {

constexpr const char* kTexts = "equipment_texts";
constexpr int kCenter = static_cast<int>(gui::Anchor::kCenter);
constexpr int kHorizontalCenter = static_cast<int>(gui::Anchor::kHorizontalCenter);
constexpr std::uint32_t kSetAttributes = 0x30;
constexpr float kPressedScale = 0.95F;
constexpr std::uint8_t kDisabledTint = 128;
constexpr std::uint8_t kEnabledTint = 255;

template <class T> T* partOf(const engine::RefPtr<gui::Component>& pLayout, const char* name)
{
    return pLayout ? pLayout->findChildComponentByName<T>(name) : nullptr;
}

// Without an OwnManager the flag counts as not set, which keeps the features behind it hidden.
bool isOwnFlagStanding(std::uint32_t flag)
{
    const OwnManager* pOwn = OwnManager::getInstance();
    return pOwn != nullptr && pOwn->isEventFlagStand(flag);
}

// Switches operation only, not visibility. Null is accepted, so parts that a layout may lack can
// be passed in directly.
void setActive(gui::Component* pComponent, bool enabled)
{
    if (pComponent) {
        pComponent->setEnabled(enabled);
        pComponent->setTouchEnabled(enabled);
    }
}

void setShown(gui::Component* pComponent, bool visible)
{
    if (pComponent) {
        pComponent->setVisible(visible);
    }
}

// The scale sets the pressed look apart: normal and highlighted states share a picture, drawn at
// 1.0 and 0.95.
gui::Image* stateImage(const std::string& path, float scale)
{
    gui::Image* pImage = gui::Image::create(path);
    if (pImage) {
        pImage->setAnchor(kHorizontalCenter);
        pImage->setAnchorPoint(engine::Vec2(0.5F, 0.0F));
        pImage->setScale(scale);
    }
    return pImage;
}

// Upper 1, middle 2 and lower 34 give "001_002_00034". Larger numbers widen their field, and
// snprintf cuts the text at 31 characters. An item without master data is written with a default
// MultiID.
std::string itemLogText(const ItemOne& item)
{
    const MultiID id = item.src ? item.src->id : MultiID();
    char master[32];
    std::snprintf(master, sizeof(master), "%03d_%03d_%05d", id.getUpper(), id.getMiddle(), id.getLower());
    return std::string(master);
}

} // namespace

const engine::Color3B EquipmentDetailWindow::s_normalTextColor(54, 36, 0);
const engine::Color3B EquipmentDetailWindow::s_diffGreaterColor(40, 60, 193);
const engine::Color3B EquipmentDetailWindow::s_diffLessColor(197, 13, 21);

// `before` and `after` are rvalue references, but as named parameters they are lvalues, so they
// need std::move again to be moved and not copied.
EquipmentDetailWindow::Parameter::Parameter(ItemData&& before, ItemData&& after,
                                            std::shared_ptr<ItemStatusCalculator> calculator,
                                            ViewMode viewMode, int iconSex, bool canReleaseOption,
                                            bool showEquipCost,
                                            std::shared_ptr<WorkingItemInventory> workingItemInventory,
                                            std::shared_ptr<ItemStatusCalculator> prefixDifferenceCalculator,
                                            bool canReleaseOptionSecondary, bool showGarageDeposit,
                                            bool isEquipCostOver)
    : before(std::move(before)), after(std::move(after)), calculator(std::move(calculator)),
      prefixDifferenceCalculator(std::move(prefixDifferenceCalculator)), viewMode(viewMode), iconSex(iconSex),
      workingItemInventory(std::move(workingItemInventory)), canReleaseOption(canReleaseOption),
      showEquipCost(showEquipCost), canReleaseOptionSecondary(canReleaseOptionSecondary),
      showGarageDeposit(showGarageDeposit), isEquipCostOver(isEquipCostOver)
{
}

EquipmentDetailWindow::EquipmentDetailWindow() = default;

// Does part of closeUI's work again, because a window can be destroyed without having been closed.
// Listener, scheduler and garage handler all refer to this object and would otherwise be left with
// a dangling pointer. The Director is asked for only while it exists.
EquipmentDetailWindow::~EquipmentDetailWindow()
{
    stopListening();
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
    removeGarageHandler();
}

// A window that is found is given the new event and parameters, and onOpened runs before this call
// returns. showFrontHud matters only for a new window, since the open one keeps its attributes. In
// both cases onOpened comes after openUI has reset the disabled bits, so it is the place to set
// them.
void EquipmentDetailWindow::createOrOpen(bool showFrontHud, const std::shared_ptr<Event>& pEvent,
                                         const Parameter& parameter, const OpenedCallback& onOpened)
{
    if (const std::shared_ptr<EquipmentDetailWindow> pOpen =
            gui::WindowManager::searchWindow<EquipmentDetailWindow>()) {
        pOpen->openUI(pEvent.get(), parameter);
        gui::WindowManager::bringToFront(pOpen);
        if (onOpened) {
            onOpened(pOpen);
        }
        return;
    }
    gui::WindowManager::createWindow<EquipmentDetailWindow>(onOpened, showFrontHud, pEvent, parameter);
}

EquipmentDetailWindow* EquipmentDetailWindow::create(bool showFrontHud)
{
    auto* pWindow = new EquipmentDetailWindow();
    return engine::finishCreate(pWindow, pWindow->init(showFrontHud));
}

// Opens the window only after init has succeeded, because openUI uses the panels and several
// buttons without testing them.
EquipmentDetailWindow* EquipmentDetailWindow::create(bool showFrontHud, const std::shared_ptr<Event>& pEvent,
                                                     const Parameter& parameter)
{
    EquipmentDetailWindow* pWindow = create(showFrontHud);
    if (pWindow) {
        pWindow->openUI(pEvent.get(), parameter);
    }
    return pWindow;
}

// Loads the layout and checks the parts that later code uses untested. Each failure returns false,
// which makes create fail. The result is a complete but hidden window without data; openUI has to
// follow.
bool EquipmentDetailWindow::init(bool showFrontHud)
{
    if (!gui::Window::init()) {
        return false;
    }
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayout) {
        log::push(log::Item, log::Error, "Failed to load view file. %s", kLayoutFile);
        return false;
    }
    item::popup::placeInTargetRect(*this, item::popup::getTargetRect(), m_pLayout->getContentSize());
    // The front HUD bit is first cleared and then set on request, so a value inherited from the
    // base window does not survive. The opaque bit is removed for good.
    std::uint32_t attributes =
        (getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) | kSetAttributes;
    attributes &= ~static_cast<std::uint32_t>(gui::kWindowAttribute_ShowFrontHud);
    if (showFrontHud) {
        attributes |= gui::kWindowAttribute_ShowFrontHud;
    }
    setAttributes(attributes);
    if (!createPanels()) {
        return false;
    }
    // Has to come before the two create calls below: they copy the OK button's layout and add to
    // the Buttons01 group without testing either.
    if (!getOKCommandButton() || !getCancelCommandButton() || !getDepositGarageButton() ||
        !getDepositGarageDisableButton() || !getButtons01Group()) {
        log::push(log::Item, log::Error, "Failed to initialize EquipmentDetailWindow.");
        return false;
    }
    if (!createProtectButton() || !createGrowFusionButton()) {
        return false;
    }
    // Both frames and their "detail" child are optional; whatever exists is hidden.
    for (const char* frame : {"SkillNameFrame_01", "SkillNameFrame_02"}) {
        if (gui::Component* pFrame = m_pSkillPanel->getRoot()->findChildComponentByName(frame)) {
            setShown(pFrame->findChildComponentByName("detail"), false);
        }
    }
    m_pSkillDetailButton = m_pSkillPanel->getSkillDetailButton();
    if (m_pSkillDetailButton == nullptr) {
        log::push(log::Item, log::Error, "Not find m_pSkillDetailButton");
        return false;
    }
    if (!getBackground() || !getWindowButton()) {
        log::push(log::Item, log::Error, "Failed to initialize EquipmentDetailWindow.");
        return false;
    }
    m_pLayout->setAnchor(kCenter);
    m_pLayout->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    addChildComponent(m_pLayout.get());
    // Stays hidden until openUI has parameters to show.
    m_pLayout->setVisible(false);
    return true;
}

// Each panel takes one named part of the layout, and a missing part or failed panel stops the
// build. AntiBuffs is tested here because its panel is made by a constructor, which can log a null
// layout but cannot report failure.
bool EquipmentDetailWindow::createPanels()
{
    m_pMainPanel = MainPanel::create(m_pLayout->findChildComponentByName("Main"));
    if (!m_pMainPanel) {
        return false;
    }
    m_pPrefixPanel = PrefixPanel::create(partOf<gui::Group>(m_pLayout, "Prefix"));
    if (!m_pPrefixPanel) {
        return false;
    }
    m_pSkillPanel = SkillPanel::create(partOf<gui::Group>(m_pLayout, "Skills"));
    if (!m_pSkillPanel) {
        return false;
    }
    auto* pAntiBuffs = partOf<gui::Group>(m_pLayout, "AntiBuffs");
    if (pAntiBuffs == nullptr) {
        return false;
    }
    m_pAntiBuffPanel = std::make_shared<AntiBuffPanel>(pAntiBuffs);
    return true;
}

// The OK button is the pattern for the buttons added in code, which gives them its size and
// anchors. It is used untested, so init must have found it first.
void EquipmentDetailWindow::copyButtonLayout(gui::Component& button) const
{
    const gui::Button* pOK = getOKCommandButton();
    button.setContentSize(pOK->getContentSize());
    button.setAnchor(pOK->getAnchor());
    button.setAnchorRect(pOK->getAnchorRect());
    button.setAnchorPoint(pOK->getAnchorPoint());
}

// Makes the toggle with six looks: normal, highlighted and disabled, each plain and selected. The
// selected state is a bit combined with the other three. A picture that fails to load leaves its
// state without a component but does not fail the button.
bool EquipmentDetailWindow::createProtectButton()
{
    m_pProtectButton = gui::ToggleButton::create();
    if (!m_pProtectButton) {
        return false;
    }
    using State = gui::ToggleButton::StateFlags;
    const std::pair<State, gui::Image*> looks[] = {
        {State(gui::kComponentState_Normal),
         stateImage("gui/Equipment/soubi03_popup_button05_off.png", 1.0F)},
        {State(gui::kComponentState_Highlighted),
         stateImage("gui/Equipment/soubi03_popup_button05_off.png", kPressedScale)},
        {State(gui::kComponentState_Disabled),
         stateImage("gui/Equipment/soubi03_popup_button05_off_cover.png", 1.0F)},
        {State(gui::kComponentState_Normal) | gui::kComponentState_Selected,
         stateImage("gui/Equipment/soubi03_popup_button05_on.png", 1.0F)},
        {State(gui::kComponentState_Highlighted) | gui::kComponentState_Selected,
         stateImage("gui/Equipment/soubi03_popup_button05_on.png", kPressedScale)},
        {State(gui::kComponentState_Disabled) | gui::kComponentState_Selected,
         stateImage("gui/Equipment/soubi03_popup_button05_on_cover.png", 1.0F)},
    };
    for (const auto& [state, pImage] : looks) {
        if (pImage) {
            m_pProtectButton->setComponent(state, pImage);
        }
    }
    copyButtonLayout(*m_pProtectButton);
    getButtons01Group()->addChildComponent(m_pProtectButton.get(), 0);
    return true;
}

// When the pictured button cannot be made, an empty one takes its place, so this fails only if
// that is impossible too. The button starts hidden; setButtonViewFlg shows it when its bit and
// isGrowFusionShown allow it.
bool EquipmentDetailWindow::createGrowFusionButton()
{
    m_pGrowFusionButton = gui::Button::create("gui/Equipment/soubi03_popup_button06_on.png",
                                              "gui/Equipment/soubi03_popup_button06_on_cover.png");
    if (!m_pGrowFusionButton) {
        m_pGrowFusionButton = gui::Button::create();
    }
    if (!m_pGrowFusionButton) {
        return false;
    }
    if (gui::Image* pDisabled = gui::Image::create("gui/Equipment/soubi03_popup_button06_on_cover.png")) {
        m_pGrowFusionButton->setDisabledComponent(pDisabled);
    }
    copyButtonLayout(*m_pGrowFusionButton);
    m_pGrowFusionButton->setVisible(false);
    getButtons01Group()->addChildComponent(m_pGrowFusionButton.get(), 0);
    return true;
}

// Can run again on a window that is still open, so hooks from the earlier opening are removed
// before new ones are set. updateParams comes first because getItemData and startGarage read
// m_parameter; refresh comes last, when all flags are settled.
void EquipmentDetailWindow::openUI(Event* pEvent, const Parameter& parameter)
{
    m_pEvent = pEvent;
    updateParams(parameter);
    const ItemData& shown = getItemData();
    if (shown.item) {
        log::push(log::Item, log::Debug, "Open EquipmentDetailWindow. uid: %s, id: %s, name: %s",
                  std::to_string(shown.item->getItemUID()).c_str(), itemLogText(*shown.item).c_str(),
                  shown.item->src ? shown.item->src->name.c_str() : "");
    }
    // A second item makes this a comparison: the OK button then reports kCommand_OKTwo instead of
    // kCommand_OKOne and gets the matching picture.
    const bool twoItems = static_cast<bool>(m_parameter.after.item);
    m_okCommand = twoItems ? kCommand_OKTwo : kCommand_OKOne;
    const char* pOKPicture = twoItems ? kTwoItemsOKPicture : kOneItemOKPicture;
    gui::Button* pOK = getOKCommandButton();
    pOK->setNormalComponent(gui::Image::create(pOKPicture));
    pOK->setHighlightedComponent(gui::Image::create(pOKPicture));
    // Both start switched off, because depositing cannot be judged before the garage is ready.
    // This must come before startGarage, which may call onGarageReady at once and switch one of
    // them on.
    setActive(getDepositGarageButton(), false);
    setActive(getDepositGarageDisableButton(), false);
    startGarage();
    addHandlers();
    setShown(m_pProtectButton.get(), m_pEvent != nullptr);
    // The toggle starts from the event's value, not the item's, and onSelectProtectButton writes
    // changes back to the event.
    if (m_pEvent) {
        m_pProtectButton->setSelected(m_pEvent->isProtected);
    }
    if (gui::Image9Slice* pWindow = getWindowImage()) {
        item::popup::runOpen(*pWindow);
    }
    item::popup::fadeIn(*getBackground(), item::popup::kOpenSeconds);
    // Disabled bits last for one opening. m_buttonViewFlg is not reset and is applied again by
    // refresh.
    m_buttonDisabledFlg = 0;
    // A window reopened without closing still has its listener; removing it first keeps it to one
    // per window.
    stopListening();
    // The listener goes with `closeUI` and the destructor, so it never outlives the window.
    rpc::listenForAnswer<ItemMultipleProtect_Response>(
        C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response, this,
        [this](ItemMultipleProtect_Response& answer) { receiveItemProtectResponse(answer); });
    m_isListening = true;
    m_pLayout->setVisible(true);
    refresh();
}

// With the garage ready, stock and buttons are filled in at once. Otherwise the stock view shows
// loading, and the handler calls onGarageReady or onGarageSyncError later. The handler object is
// made once and used again by later openings.
void EquipmentDetailWindow::startGarage()
{
    if (!m_parameter.showGarageDeposit) {
        return;
    }
    EquipmentDetailGaragePort& garage = FeaturePorts::get<EquipmentDetailGaragePort>();
    if (garage.isReady()) {
        onGarageReady();
        return;
    }
    m_pMainPanel->getStockCountView()->setLoading(true);
    if (!m_pGarageEventHandler) {
        m_pGarageEventHandler = std::make_unique<garage::GarageEventHandlerImpl>();
        m_pGarageEventHandler->onReady = [this] { onGarageReady(); };
        m_pGarageEventHandler->onSyncError = [this] { onGarageSyncError(); };
    }
    // Registered before the sync is requested, so that a result arriving at once is not missed.
    garage.addEventHandler(m_pGarageEventHandler.get());
    garage.syncItemListWithServer();
}

// onGarageSyncError and onCoreResultClose pass m_parameter itself, so `parameter` may be the very
// object changed below. After this copy only m_parameter should be read.
void EquipmentDetailWindow::updateParams(const Parameter& parameter)
{
    m_parameter = parameter;
    // The wish for a deposit can only be narrowed here: feature, event flag and item must all
    // agree. isDepositableItem looks at the shown item, so m_parameter has to be assigned already.
    // A value of false stays false when the parameters are applied again.
    if (m_parameter.showGarageDeposit) {
        m_parameter.showGarageDeposit = FeaturePorts::get<EquipmentDetailGaragePort>().isAvailable() &&
                                        isOwnFlagStanding(kEventFlagGarage) && isDepositableItem();
    }
    const std::shared_ptr<ItemOne>& pBefore = m_parameter.before.item;
    const std::shared_ptr<ItemOne>& pAfter = m_parameter.after.item;
    const bool compare = pBefore && pAfter;
    m_pMainPanel->updateParams(pBefore, pAfter, m_parameter.calculator.get(), m_parameter.iconSex,
                               m_parameter.showGarageDeposit, m_parameter.showEquipCost);

    PrefixPanel& prefix = *m_pPrefixPanel;
    // The panel lives as long as the window, so the state of an earlier item is cleared first.
    prefix.m_isShown = false;
    prefix.m_isSealMode = false;
    prefix.m_canReleaseOption = m_parameter.canReleaseOption;
    prefix.m_canReleaseOptionSecondary = m_parameter.canReleaseOptionSecondary;
    prefix.m_isCompare = compare;
    // The layout decides the seal mode through the enabled state it gives the seal button.
    const bool sealEnabled = prefix.getReleaseSealButton()->isEnabled();
    // Outside seal mode any one of the six flags is enough to show the section, so an option on
    // either item brings it up for both.
    if (!sealEnabled) {
        prefix.getBeforeInfo().updateParam(pBefore);
        prefix.getAfterInfo().updateParam(pAfter);
        const PrefixPanel::PrefixInfo& first = prefix.getBeforeInfo();
        const PrefixPanel::PrefixInfo& second = prefix.getAfterInfo();
        prefix.m_isShown = first.hasOptions || first.hasOptionTable || first.isReleaseFuture ||
                           second.hasOptions || second.hasOptionTable || second.isReleaseFuture;
    }
    // Seal mode needs all of it: a first item without options that has early evolve and a fitting
    // rarity, an enabled seal button, and one of the two release rights. With the seal button
    // enabled and any of these missing, the section stays hidden.
    if (pBefore && !prefix.getBeforeInfo().hasOptions && pBefore->getEarlyEvolve() &&
        fusion::isLevelCapReleaseRarity(pBefore->getRarity()) && sealEnabled &&
        (m_parameter.canReleaseOption || m_parameter.canReleaseOptionSecondary)) {
        prefix.m_isSealMode = true;
        prefix.m_isShown = true;
    }

    m_pSkillPanel->getBeforeInfo().updateParam(pBefore);
    m_pSkillPanel->getAfterInfo().updateParam(pAfter);
    m_pSkillPanel->m_isCompare = compare;

    // A missing item empties its list as well as hiding its frame. Names left from an earlier item
    // would otherwise still count when refresh decides on the section and its separators.
    AntiBuffPanel::ListView& beforeBuffs = m_pAntiBuffPanel->getBeforeList();
    AntiBuffPanel::ListView& afterBuffs = m_pAntiBuffPanel->getAfterList();
    setShown(beforeBuffs.frame.get(), static_cast<bool>(pBefore));
    beforeBuffs.items = pBefore ? pBefore->specificAntiBuffs : std::vector<SpecificAntiBuff>();
    setShown(afterBuffs.frame.get(), static_cast<bool>(pAfter));
    afterBuffs.items = pAfter ? pAfter->specificAntiBuffs : std::vector<SpecificAntiBuff>();
    m_pAntiBuffPanel->m_isCompare = compare;
}

// Goes from content to layout: the panels refresh first, the separators follow from what the
// panels hold, then the button flags are applied and the groups laid out. It reads the state that
// updateParams left, so that has to run before it when parameters change.
void EquipmentDetailWindow::refresh()
{
    const ViewMode mode = m_parameter.viewMode;
    m_pMainPanel->refresh(mode);
    m_pPrefixPanel->refresh(mode);
    m_pSkillPanel->refresh(mode);
    m_pAntiBuffPanel->refresh(mode);
    const bool prefixShown = m_pPrefixPanel->m_isShown;
    const bool skills =
        !m_pSkillPanel->getBeforeInfo().skills.empty() || !m_pSkillPanel->getAfterInfo().skills.empty();
    const bool antiBuffs =
        !m_pAntiBuffPanel->getBeforeList().items.empty() || !m_pAntiBuffPanel->getAfterList().items.empty();
    // A separator is shown only with content on the sides it divides. With prefix and anti-buffs
    // but no skills, the first two show and the third is hidden; with skills alone only the first
    // shows.
    setShown(getSeparatorMainAndPrefix(), prefixShown || skills || antiBuffs);
    setShown(getSeparatorPrefixAndSkills(), prefixShown && (skills || antiBuffs));
    setShown(getSeparatorSkillsAndAntiBuffs(), skills && antiBuffs);
    // Both flag sets are applied again because the parameters they are combined with, such as
    // showGarageDeposit, may have changed since.
    setButtonViewFlg(m_buttonViewFlg);
    setButtonDisabledFlg(m_buttonDisabledFlg);
    if (gui::Group* pButtons = getButtons02Group()) {
        pButtons->setupAlign();
    }
    // setButtonViewFlg has done this already, but Buttons02 has been laid out since, so the
    // heights are taken again.
    alignButtonsAndWindow();
}

// Works from the inside out: the button row, then the column that holds the sections, then the
// frame picture. The frame takes the column's new height and keeps its own width, so reversing the
// order would size it by the old content.
void EquipmentDetailWindow::alignButtonsAndWindow()
{
    if (gui::Group* pButtons = getButtons01Group()) {
        pButtons->setupAlign();
    }
    gui::Group* pWindowLayout = getWindowLayout();
    if (pWindowLayout) {
        pWindowLayout->setupAlign();
    }
    gui::Image9Slice* pWindow = getWindowImage();
    if (pWindow && pWindowLayout) {
        pWindow->set9SliceScaleSize(
            engine::Size(pWindow->getContentSize().width, pWindowLayout->getContentSize().height));
    }
}

// A set bit is necessary but not always sufficient: fusion also needs isGrowFusionShown, and
// deposit needs the narrowed showGarageDeposit. The separator above the buttons looks only at the
// OK, protect and fusion bits.
void EquipmentDetailWindow::setButtonViewFlg(int bits)
{
    m_buttonViewFlg = bits;
    setShown(getSeparatorAntiBuffsAndButtons01(),
             (bits & (kButtonViewOK | kButtonViewProtect | kButtonViewGrowFusion)) != 0);
    setShown(getOKCommandButton(), (bits & kButtonViewOK) != 0);
    setShown(m_pProtectButton.get(), (bits & kButtonViewProtect) != 0);
    setShown(m_pGrowFusionButton.get(), (bits & kButtonViewGrowFusion) != 0 && isGrowFusionShown());
    // The two deposit buttons are shown and hidden together; updateDepositGarageButton decides
    // which of them reacts.
    const bool deposit = (bits & kButtonViewDeposit) != 0 && m_parameter.showGarageDeposit;
    setShown(getDepositGarageButton(), deposit);
    setShown(getDepositGarageDisableButton(), deposit);
    alignButtonsAndWindow();
}

// Without an item the item test passes, and only the feature and the event flag decide.
bool EquipmentDetailWindow::isGrowFusionShown() const
{
    const ItemData& shown = getItemData();
    const bool fusionTarget = !shown.item || shown.item->availableForFusionTarget;
    return fusionTarget && FeaturePorts::get<EquipmentDetailFusionPort>().isAvailable() &&
           isOwnFlagStanding(kEventFlagGrowFusion);
}

// A set bit switches the release button off. The OK button is touched only when the equip cost is
// shown, and is then off while the cost is over the limit; otherwise its state is left alone.
void EquipmentDetailWindow::setButtonDisabledFlg(int bits)
{
    m_buttonDisabledFlg = bits;
    setActive(m_pPrefixPanel->getReleaseButton(), (bits & kButtonDisabledPrefixRelease) == 0);
    if (m_parameter.showEquipCost) {
        setActive(getOKCommandButton(), !m_parameter.isEquipCostOver);
    }
}

// The second item takes precedence: in a comparison the name, garage stock, protection and deposit
// all refer to it. With no items at all this returns an entry whose item is null, so callers test
// it.
const EquipmentDetailWindow::ItemData& EquipmentDetailWindow::getItemData() const
{
    return m_parameter.after.item ? m_parameter.after : m_parameter.before;
}

uidItemUID EquipmentDetailWindow::getBeforeItemUID() const
{
    return m_parameter.before.item ? m_parameter.before.item->getItemUID() : 0;
}

uidItemUID EquipmentDetailWindow::getAfterItemUID() const
{
    return m_parameter.after.item ? m_parameter.after.item->getItemUID() : 0;
}

// With before 10 and after 20 this gives 20, with before alone 10, and without items 0.
uidItemUID EquipmentDetailWindow::shownItemUID() const
{
    const uidItemUID after = getAfterItemUID();
    return after != 0 ? after : getBeforeItemUID();
}

bool EquipmentDetailWindow::isShowFrontHud() const
{
    return (getAttributes() & gui::kWindowAttribute_ShowFrontHud) != 0;
}

// Blocks the whole layout and darkens it to about half, 128 of 255. onSelectDepositGarageButton
// uses it to stop further input, and the closing of the deposit window lifts it.
void EquipmentDetailWindow::setOperationEnable(bool enabled)
{
    m_pLayout->setEnabled(enabled);
    m_pLayout->setTouchEnabled(enabled);
    const std::uint8_t tint = enabled ? kEnabledTint : kDisabledTint;
    m_pLayout->setColor(tint, tint, tint);
}

// Acts on the layout only; the window's own visible state is not changed.
void EquipmentDetailWindow::setVisible(bool visible)
{
    if (m_pLayout) {
        m_pLayout->setVisible(visible);
    }
}

// The back key counts as a tap on the background and is not passed on to the base window; other
// keys are.
void EquipmentDetailWindow::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        onSelectCloseButton(nullptr, nullptr);
        return;
    }
    gui::Window::onKeypadClicked(pInfo);
}

// Removes the earlier hooks first, so that reopening does not make a tap run its handler twice. A
// part added to this table must also be added to the list in removeHandlers, or its handler
// survives closing.
void EquipmentDetailWindow::addHandlers()
{
    removeHandlers();
    const std::pair<gui::Component*, EventAction> handlers[] = {
        {getDepositGarageButton(),
         static_cast<EventAction>(&EquipmentDetailWindow::onSelectDepositGarageButton)},
        {getDepositGarageDisableButton(),
         static_cast<EventAction>(&EquipmentDetailWindow::onSelectDepositGarageDisableButton)},
        {getOKCommandButton(), static_cast<EventAction>(&EquipmentDetailWindow::onSelectOKCommandButton)},
        {getCancelCommandButton(),
         static_cast<EventAction>(&EquipmentDetailWindow::onSelectCancelCommandButton)},
        {getBackground(), static_cast<EventAction>(&EquipmentDetailWindow::onSelectCloseButton)},
        {m_pGrowFusionButton.get(), static_cast<EventAction>(&EquipmentDetailWindow::onSelectGrowFusionOpen)},
        {m_pSkillDetailButton, static_cast<EventAction>(&EquipmentDetailWindow::onSelectSkillDetailButton)},
        {m_pPrefixPanel->getReleaseButton(),
         static_cast<EventAction>(&EquipmentDetailWindow::onSelectPrefixReleaseButton)},
        {m_pPrefixPanel->getReleaseSealButton(),
         static_cast<EventAction>(&EquipmentDetailWindow::onSelectPrefixReleaseSealButton)},
        {m_pProtectButton.get(), static_cast<EventAction>(&EquipmentDetailWindow::onSelectProtectButton)},
    };
    for (const auto& [pPart, action] : handlers) {
        if (pPart) {
            pPart->addEventHandler(this, action, gui::kEvent_TouchUpInside, nullptr);
        }
    }
}

void EquipmentDetailWindow::removeHandlers()
{
    gui::Component* const parts[] = {getDepositGarageButton(),
                                     getDepositGarageDisableButton(),
                                     getOKCommandButton(),
                                     getCancelCommandButton(),
                                     getBackground(),
                                     m_pGrowFusionButton.get(),
                                     m_pSkillDetailButton,
                                     m_pPrefixPanel->getReleaseButton(),
                                     m_pPrefixPanel->getReleaseSealButton(),
                                     m_pProtectButton.get()};
    for (gui::Component* pPart : parts) {
        if (pPart) {
            pPart->removeEventHandlers(this, nullptr, gui::kEvent_TouchUpInside);
        }
    }
}

// The result is stored before closeUI, because closeUI may run onClosed at once, and that hands
// the event to the opener.
void EquipmentDetailWindow::leave(std::int32_t command, uidItemUID uid)
{
    if (m_pEvent) {
        m_pEvent->command = command;
        m_pEvent->itemUID = uid;
    }
    closeUI();
}

void EquipmentDetailWindow::onSelectOKCommandButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    leave(m_okCommand, shownItemUID());
}

void EquipmentDetailWindow::onSelectCancelCommandButton(gui::Component* /*pSender*/,
                                                        gui::EventArgs* /*pArgs*/)
{
    leave(kCommand_Cancel, shownItemUID());
}

// Reports the first item even in a comparison. With before 10 and after 20, the cancel button
// reports 20, while the background or the back key reports 10.
void EquipmentDetailWindow::onSelectCloseButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    leave(kCommand_Cancel, getBeforeItemUID());
}

void EquipmentDetailWindow::onSelectGrowFusionOpen(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    leave(kCommand_GrowFusion, shownItemUID());
}

// The flag makes repeated calls harmless: openUI, closeUI and the destructor all come through
// here, in whatever order they occur.
void EquipmentDetailWindow::stopListening()
{
    if (m_isListening) {
        NetworkManager::event[C_GMCL_ITEM_MULTIPLE_PROTECT_REQ_Response].removeEventListener(this);
        m_isListening = false;
    }
}

// Cuts off input, network and garage before the closing motion starts, so nothing can act on the
// item while the window fades. The opener hears of it in onClosed, at the end of the motion.
void EquipmentDetailWindow::closeUI()
{
    stopListening();
    if (!getOKCommandButton() || !getCancelCommandButton() || !getBackground()) {
        log::push(log::Item, log::Error, "Failed to initialize EquipmentDetailWindow.");
    }
    removeHandlers();
    removeGarageHandler();
    // A closed window forgets its protect request: a late answer must not act on the next item.
    m_protectRequestID = ItemRequestID();
    m_afterProtect = nullptr;
    m_protectAnswer.cancel();
    // Without the frame picture or the named action there is no motion to wait for, so onClosed
    // runs directly and the opener still gets its answer.
    gui::Image9Slice* pWindow = getWindowImage();
    if (!pWindow ||
        !item::popup::runClose(*pWindow, engine::weakCallback(this, &EquipmentDetailWindow::onClosed))) {
        onClosed();
    }
    item::popup::fadeOut(*getBackground(), item::popup::kCloseSeconds);
    // The windows opened from this one close together with it.
    gui::WindowManager::executeCloseWindow<EquipmentPrefixSealWindow>();
    gui::WindowManager::executeCloseWindow<EquipmentSkillDetailWindow>();
    FeaturePorts::get<EquipmentDetailFusionPort>().closeExtendAttach();
}

void EquipmentDetailWindow::onClosed() // NOLINT(bugprone-virtual-near-miss): the pop-up's own end
{
    m_pLayout->setVisible(false);
    // The event leaves the member before the opener is called, so an event set during that call,
    // by opening this window again, is not wiped afterwards. The local reference keeps the old
    // event alive through the call, and a second onClosed finds none and notifies nobody.
    const engine::RefPtr<Event> pEvent = std::move(m_pEvent);
    m_pEvent = nullptr;
    if (pEvent) {
        pEvent->isProtected = m_pProtectButton->isSelected();
        if (pEvent->target && pEvent->selector) {
            (pEvent->target.get()->*(pEvent->selector))(pEvent.get());
        }
    }
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

// While the protect toggle is in use its state wins over the item's, although the server may not
// know it yet. An unprotected item with the toggle switched on counts as protected here, which
// blocks the deposit.
bool EquipmentDetailWindow::isProtectedItem() const
{
    if (m_pEvent && (m_buttonViewFlg & kButtonViewProtect) != 0) {
        return m_pEvent->isProtected;
    }
    const ItemData& shown = getItemData();
    return shown.item && shown.item->isProtected;
}

// True when the toggle and the item disagree, which means the server still has to be told. Without
// an event or the protect bit there is no toggle to differ.
bool EquipmentDetailWindow::isChangedProtectState() const
{
    if (!m_pEvent || (m_buttonViewFlg & kButtonViewProtect) == 0) {
        return false;
    }
    const ItemData& shown = getItemData();
    return shown.item && shown.item->isProtected != m_pEvent->isProtected;
}

// Nothing is sent here; the new state only goes into the event, and requestItemProtect sends it
// when a deposit needs it. Protection is one of the reasons against a deposit, so those buttons
// are judged again.
void EquipmentDetailWindow::onSelectProtectButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_pEvent) {
        m_pEvent->isProtected = m_pProtectButton->isSelected();
    }
    updateDepositGarageButton();
}

// Sends the state that isProtectedItem gives, which is the toggle's while that is in use. The
// request ID is kept to recognise the answer, and m_protectAnswer is told of the same ID together
// with the way to end the request without one.
void EquipmentDetailWindow::requestItemProtect()
{
    const ItemData& shown = getItemData();
    if (!shown.item) {
        return;
    }
    const auto box = static_cast<e_ItemBoxType>(shown.item->getParentBoxType());
    if (item::NetworkClient::requestItemMultipleProtect(box, {{shown.item->getItemUID(), isProtectedItem()}},
                                                        m_protectRequestID)) {
        m_protectAnswer.sent(m_protectRequestID.getValue(), [this] { onProtectAnswerBound(); });
    }
}

void EquipmentDetailWindow::receiveItemProtectResponse(const ItemMultipleProtect_Response& answer)
{
    // The value 0 means that no request is waiting. While 7 is awaited, an answer for 6 is ignored
    // and 7 stays open.
    if (m_protectRequestID.getValue() == 0 || answer.requestId != m_protectRequestID.getValue()) {
        return;
    }
    // The request is fully cleared before the continuation runs, so the continuation finds no old
    // ID or callback and may start a request of its own.
    m_protectRequestID = ItemRequestID();
    m_protectAnswer.answered();
    std::function<void()> afterProtect = std::move(m_afterProtect);
    m_afterProtect = nullptr;
    if (answer.result.value == GmClProto::protect_result::OK) {
        if (afterProtect) {
            afterProtect();
        }
        return;
    }
    showProtectError();
}

// Ends the request in the same way as a refusal. With the ID cleared, an answer that still arrives
// is ignored by receiveItemProtectResponse.
void EquipmentDetailWindow::onProtectAnswerBound()
{
    m_protectRequestID = ItemRequestID();
    m_afterProtect = nullptr;
    showProtectError();
}

// Dismissing the notice closes the window. It goes through closeUI and not leave, so the event
// keeps the command and UID it already had.
void EquipmentDetailWindow::showProtectError()
{
    FeaturePorts::get<ItemNoticePort>().popUpDismissable(
        item::getLocalizedText(kTexts, "equipment_texts.equipment_detail_protect_error"),
        engine::weakCallback(this, &EquipmentDetailWindow::closeUI));
}

// Two conditions: the item rule must allow it, and the UID must be found in one of the item boxes.
// An item that is shown but lies in no box is therefore not offered for deposit.
bool EquipmentDetailWindow::isDepositableItem() const
{
    const ItemData& shown = getItemData();
    if (!shown.item || !item::isDepositableItem(*shown.item)) {
        return false;
    }
    for (const e_ItemBoxType type : ItemBoxManager::getAllItemBoxType()) {
        const ItemBox* pBox = ItemBoxManager::getItemBox(type);
        if (pBox && pBox->getItemByUID(shown.item->getItemUID())) {
            return true;
        }
    }
    return false;
}

void EquipmentDetailWindow::onGarageReady()
{
    updateGarageStockCount();
    updateDepositGarageButton();
}

// Goes on without the deposit: updateParams passes the false on to the main panel, and refresh
// hides the buttons through setButtonViewFlg.
void EquipmentDetailWindow::onGarageSyncError()
{
    m_parameter.showGarageDeposit = false;
    updateParams(m_parameter);
    refresh();
}

// Stock is looked up by master ID and level cap step together, so the same item at another step
// has a count of its own. Nothing stored shows as 0, and until the garage is ready the view shows
// loading.
void EquipmentDetailWindow::updateGarageStockCount()
{
    const EquipmentDetailGaragePort& garage = FeaturePorts::get<EquipmentDetailGaragePort>();
    garage::GarageStockCountView* pView = m_pMainPanel->getStockCountView();
    if (!garage.isReady()) {
        pView->setLoading(true);
        pView->setStockCount(0);
        return;
    }
    pView->setLoading(false);
    const ItemData& shown = getItemData();
    std::optional<garage::GarageItemOne> stored;
    if (shown.item) {
        stored = garage.getItemByID(garage::GarageItemID(shown.item->src ? shown.item->src->id : MultiID(),
                                                         shown.item->getLevelCapStep()));
    }
    pView->setStockCount(stored ? stored->count : 0);
}

// The first matching reason wins, in the order equipped, protected, same item full, too many
// kinds. With a capacity of 99, a stored count of 99 gives "same_item_full". The limit on kinds
// matters only for an item not stored yet: with 50 of 50 kinds used, one that has 3 in stock can
// still be added to.
void EquipmentDetailWindow::updateDepositGarageButton()
{
    m_depositDisabledReason.clear();
    const EquipmentDetailGaragePort& garage = FeaturePorts::get<EquipmentDetailGaragePort>();
    bool possible = false;
    const ItemData& shown = getItemData();
    if (garage.isReady() && shown.item) {
        const std::optional<garage::GarageItemOne> stored = garage.getItemByID(garage::GarageItemID(
            shown.item->src ? shown.item->src->id : MultiID(), shown.item->getLevelCapStep()));
        const char* pReason = nullptr;
        if (item::isEquipedBoxType(static_cast<e_ItemBoxType>(shown.item->getParentBoxType()))) {
            pReason = "equiped";
        } else if (isProtectedItem()) {
            pReason = "protected";
        } else if (stored && stored->count >= garage.getSameItemCapacity()) {
            pReason = "same_item_full";
        } else if ((!stored || stored->count == 0) &&
                   garage.getUniqueItemCount() >= garage.getUniqueItemCapacity()) {
            pReason = "unique_item_full";
        }
        possible = pReason == nullptr;
        if (pReason) {
            m_depositDisabledReason = item::getLocalizedText(
                kTexts, std::string("equipment_texts.cannot_deposit_garage_reason.") + pReason);
        }
    }
    // One of the two buttons is active at a time. When the garage is not ready or there is no
    // item, it is the disabled one, with an empty reason.
    setActive(getDepositGarageButton(), possible);
    setActive(getDepositGarageDisableButton(), !possible);
}

void EquipmentDetailWindow::onSelectDepositGarageDisableButton(gui::Component* /*pSender*/,
                                                               gui::EventArgs* /*pArgs*/)
{
    // An empty reason means there is nothing to explain, so the tap does nothing.
    if (!m_depositDisabledReason.empty()) {
        FeaturePorts::get<ItemNoticePort>().popUpMessage(m_depositDisabledReason);
    }
}

void EquipmentDetailWindow::onSelectDepositGarageButton(gui::Component* /*pSender*/,
                                                        gui::EventArgs* /*pArgs*/)
{
    setOperationEnable(false);
    // The server must know the new protect state before the deposit. If the player has just
    // switched protection off, the deposit button is active although the item is still protected
    // there. The deposit is therefore stored in m_afterProtect and continues once
    // receiveItemProtectResponse gets an OK.
    if (isChangedProtectState()) {
        m_afterProtect = [this] { openGarageDepositSelectedItemListWindow(); };
        requestItemProtect();
        return;
    }
    openGarageDepositSelectedItemListWindow();
}

// The deposit window takes a list; it gets the shown item as its single entry, or an empty list
// without one.
void EquipmentDetailWindow::openGarageDepositSelectedItemListWindow()
{
    const ItemData& shown = getItemData();
    std::vector<std::shared_ptr<ItemOne>> items;
    if (shown.item) {
        items.push_back(shown.item);
    }
    FeaturePorts::get<EquipmentDetailGaragePort>().openDepositSelectedItemListWindow(
        item::popup::getTargetRect(), items,
        engine::weakCallback(this, &EquipmentDetailWindow::onCloseGarageDepositSelectedItemListWindow));
}

// Operation comes back whatever the result. Only the result 1 closes this window and reports
// kCommand_Deposited; with another one the player stays here.
void EquipmentDetailWindow::onCloseGarageDepositSelectedItemListWindow(int result)
{
    setOperationEnable(true);
    if (result == 1) {
        leave(kCommand_Deposited, shownItemUID());
    }
}

void EquipmentDetailWindow::onSelectSkillDetailButton(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    const std::vector<SkillOne>& first = m_pSkillPanel->getBeforeInfo().skills;
    // Stays empty when there is no second item, which leaves the skill window with one list.
    const std::vector<SkillOne> second =
        getAfterItemUID() == 0 ? std::vector<SkillOne>() : m_pSkillPanel->getAfterInfo().skills;
    EquipmentSkillDetailWindow::createOrOpen(first, isShowFrontHud(), nullptr, second);
}

void EquipmentDetailWindow::onSelectPrefixReleaseSealButton(gui::Component* /*pSender*/,
                                                            gui::EventArgs* /*pArgs*/)
{
    EquipmentPrefixSealWindow::createOrOpen();
}

void EquipmentDetailWindow::onSelectPrefixReleaseButton(gui::Component* /*pSender*/,
                                                        gui::EventArgs* /*pArgs*/)
{
    // The flag is tested here as well as in setButtonDisabledFlg, so a tap that still arrives gets
    // an explanation instead of a draw.
    if ((m_buttonDisabledFlg & kButtonDisabledPrefixRelease) != 0) {
        FeaturePorts::get<ItemNoticePort>().popUpMessage(
            item::getLocalizedText(kTexts, "equipment_texts.option.fusion_release_operation_not"));
        return;
    }
    // Off while the draw runs, so that a second tap cannot start another. When its result closes,
    // onCoreResultClose refreshes the window, and setButtonDisabledFlg switches the button on
    // again unless its bit is set.
    setActive(m_pPrefixPanel->getReleaseButton(), false);
    // Both callbacks hold a counted reference, which keeps the window alive until the draw lets go
    // of them.
    const engine::RefPtr<EquipmentDetailWindow> pSelf(this);
    const bool requested = FeaturePorts::get<EquipmentDetailFusionPort>().requestOptionAttach(
        m_parameter.before.item,
        [pSelf](LotCore_Response* pResponse) { pSelf->onRecvLotCoreResponse(pResponse); },
        [pSelf] { pSelf->onCoreResultClose(); }, isShowFrontHud());
    // A refused draw (no connection, another draw in flight) has no end to free the button.
    if (!requested) {
        setActive(m_pPrefixPanel->getReleaseButton(), true);
    }
}

// Without a response, an item or a result of 0 the item stays as it was.
void EquipmentDetailWindow::onRecvLotCoreResponse(LotCore_Response* pResponse)
{
    const std::shared_ptr<ItemOne>& pBefore = m_parameter.before.item;
    if (pResponse == nullptr || !pBefore || pResponse->result.value != 0) {
        return;
    }
    // The object shared with the opener changes in place and stays in its box.
    ItemBox* pParentBox = pBefore->parentBox;
    *pBefore = item::NetworkClient::toItemOne(pResponse->item);
    // The assignment above overwrites the box pointer too, so the saved one is put back.
    pBefore->parentBox = pParentBox;
}

// The flag tells the opener at closing that the item has changed. The parameters are the same, but
// the item behind them was altered in place, so the panels have to read it again.
void EquipmentDetailWindow::onCoreResultClose()
{
    if (m_pEvent) {
        m_pEvent->isItemChanged = true;
    }
    updateParams(m_parameter);
    refresh();
}

// This getter and those below search the layout by name at each call and store nothing. The names
// must match the layout file; a part missing there gives null.
gui::Button* EquipmentDetailWindow::getOKCommandButton() const
{
    return partOf<gui::Button>(m_pLayout, "OKCommandButton");
}
gui::Button* EquipmentDetailWindow::getCancelCommandButton() const
{
    return partOf<gui::Button>(m_pLayout, "CancelCommandButton");
}
gui::Button* EquipmentDetailWindow::getBackground() const
{
    return partOf<gui::Button>(m_pLayout, "Background");
}
gui::Button* EquipmentDetailWindow::getWindowButton() const
{
    return partOf<gui::Button>(m_pLayout, "WindowButton");
}
gui::Button* EquipmentDetailWindow::getDepositGarageButton() const
{
    return partOf<gui::Button>(m_pLayout, "DepositGarageButton");
}
gui::Button* EquipmentDetailWindow::getDepositGarageDisableButton() const
{
    return partOf<gui::Button>(m_pLayout, "DepositGarageDisableButton");
}
gui::Image9Slice* EquipmentDetailWindow::getWindowImage() const
{
    return partOf<gui::Image9Slice>(m_pLayout, "Window");
}
gui::Group* EquipmentDetailWindow::getWindowLayout() const
{
    return partOf<gui::Group>(m_pLayout, "WindowLayout");
}
gui::Group* EquipmentDetailWindow::getButtons01Group() const
{
    return partOf<gui::Group>(m_pLayout, "Buttons01");
}
gui::Group* EquipmentDetailWindow::getButtons02Group() const
{
    return partOf<gui::Group>(m_pLayout, "Buttons02");
}
// Separators are optional: init does not check them, and setShown passes over null.
gui::Image* EquipmentDetailWindow::getSeparatorMainAndPrefix() const
{
    return partOf<gui::Image>(m_pLayout, "Separator_Main_Prefix");
}
gui::Image* EquipmentDetailWindow::getSeparatorPrefixAndSkills() const
{
    return partOf<gui::Image>(m_pLayout, "Separator_Prefix_Skills");
}
gui::Image* EquipmentDetailWindow::getSeparatorSkillsAndAntiBuffs() const
{
    return partOf<gui::Image>(m_pLayout, "Separator_Skills_AntiBuffs");
}
gui::Image* EquipmentDetailWindow::getSeparatorAntiBuffsAndButtons01() const
{
    return partOf<gui::Image>(m_pLayout, "Separator_AntiBuffs_Buttons01");
}

// Only takes the handler off the garage; the object stays for the next startGarage. After a close
// the destructor removes it a second time.
void EquipmentDetailWindow::removeGarageHandler()
{
    if (m_pGarageEventHandler) {
        FeaturePorts::get<EquipmentDetailGaragePort>().removeEventHandler(m_pGarageEventHandler.get());
    }
}

} // namespace jqv
