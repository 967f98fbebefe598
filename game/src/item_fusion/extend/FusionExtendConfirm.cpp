/*
 * Shows what an extend fusion will use and give, and passes the player's answer to the callbacks
 * of whoever opened it. createOrOpen() reuses an existing window or has one created; both ways go
 * through updateParam(), which fills the panels from the inventory by UID, and then openUI(). Yes
 * locks the buttons and waits, while No also starts the closing. Closing only hides the window, so
 * panels and layout survive for the next opening, and the hold handlers on them are tracked in one
 * map.
 */
#include "item_fusion/extend/FusionExtendConfirm.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "engine/base/WeakRef.h"
#include "gui/Button.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/ItemOne.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item_fusion/FusionConfirmParts.h"
#include "item_fusion/FusionRules.h"
#include "item_fusion/extend/FusionExtendBaseItem.h"
#include "item_fusion/extend/FusionExtendSampleItem.h"
#include "item_gui/ItemPopUp.h"

namespace jqv {

void FusionExtendConfirm::createOrOpen(const CreateParam& param)
{
    if (const std::shared_ptr<FusionExtendConfirm> pOpen =
            gui::WindowManager::searchWindow<FusionExtendConfirm>()) {
        // Must come before updateParam(), which turns Yes off again when the money check fails.
        // The other way round, Yes would be enabled for a fusion that failed the check.
        pOpen->btnEnabled(true);
        // The material select that opens it now hears of its answers.
        pOpen->m_yesCallback = param.yesCallback;
        pOpen->m_noCallback = param.noCallback;
        pOpen->updateParam(param);
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<FusionExtendConfirm>(nullptr, param);
}

FusionExtendConfirm* FusionExtendConfirm::create(const CreateParam& param)
{
    auto* pWindow = new FusionExtendConfirm();
    return engine::finishCreate(pWindow, pWindow->init(param));
}

FusionExtendConfirm::~FusionExtendConfirm()
{
    // The destructor body runs before the members are destroyed, so the touch parts in the map are
    // still held by their panels. After an onExit() the map is already empty and this does
    // nothing.
    releaseHolds();
}

bool FusionExtendConfirm::init(const CreateParam& param)
{
    if (!MenuContentWindow::init(param.rect)) {
        return false;
    }
    // Not opaque: the material select stays visible below.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_ShowFrontHud | gui::kWindowAttribute_MenuContent |
                  gui::kWindowAttribute_FeaturePage);
    m_pInventory = param.inventory;
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayout || !initComponent()) {
        log::push(log::Fusion, log::Error, "FusionExtendConfirm: cannot build %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pLayout.get());
    updateParam(param);
    fusion::confirm::startArrows(*m_pArrow, *m_pArrowFront);
    m_yesCallback = param.yesCallback;
    m_noCallback = param.noCallback;
    // Runs after updateParam(), so the panels added there are part of the recursive pass.
    m_pLayout->applyToTransformFromAnchorRecursive();
    openUI();
    return true;
}

bool FusionExtendConfirm::initComponent()
{
    m_pYes = m_pLayout->findChildComponentByName<gui::Button>("btnYes");
    m_pNo = m_pLayout->findChildComponentByName<gui::Button>("btnNo");
    m_pAfterMoney = m_pLayout->findChildComponentByName<gui::Label>("labelAfterMoney");
    m_pBeforeMoney = m_pLayout->findChildComponentByName<gui::Label>("labelBeforeMoney");
    m_pGroupBaseItem = m_pLayout->findChildComponentByName<gui::Group>("groupBaseItem");
    m_pGroupBase = m_pLayout->findChildComponentByName<gui::Group>("groupBase");
    m_pArrow = m_pLayout->findChildComponentByName<gui::Image>("imageArrow");
    m_pArrowFront = m_pLayout->findChildComponentByName<gui::Image>("imageArrowFront");
    m_pGroupMaterialItemOne = m_pLayout->findChildComponentByName<gui::Group>("groupMaterialItemOne");
    return m_pYes && m_pNo && m_pAfterMoney && m_pBeforeMoney && m_pGroupBaseItem && m_pGroupBase &&
           m_pArrow && m_pArrowFront && m_pGroupMaterialItemOne;
}

void FusionExtendConfirm::onEnter()
{
    MenuContentWindow::onEnter();
    m_pYes->addEventHandler(this, static_cast<EventAction>(&FusionExtendConfirm::onTapYes),
                            gui::kEvent_TouchUpInside, nullptr);
    m_pNo->addEventHandler(this, static_cast<EventAction>(&FusionExtendConfirm::onTapNo),
                           gui::kEvent_TouchUpInside, nullptr);
}

void FusionExtendConfirm::onExit()
{
    m_pYes->removeEventHandler(this, static_cast<EventAction>(&FusionExtendConfirm::onTapYes),
                               gui::kEvent_TouchUpInside);
    m_pNo->removeEventHandler(this, static_cast<EventAction>(&FusionExtendConfirm::onTapNo),
                              gui::kEvent_TouchUpInside);
    releaseHolds();
    fusion::confirm::stopArrows(*m_pArrow, *m_pArrowFront);
    // Dropping the callbacks frees what they captured. Until createOrOpen() sets new ones, Yes
    // does nothing and No only closes.
    m_yesCallback = nullptr;
    m_noCallback = nullptr;
    MenuContentWindow::onExit();
}

std::shared_ptr<ItemStatusCalculator> FusionExtendConfirm::calculator() const
{
    // With no calculator kept, each call makes a new one, so nothing should rely on getting the
    // same object twice.
    return m_pCalculator ? m_pCalculator : std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
}

void FusionExtendConfirm::updateParam(const CreateParam& param)
{
    m_pInventory = param.inventory;
    m_baseUID = param.baseUID;
    m_materialUID = param.materialUID;
    m_estimations = param.estimations;
    // The panels are reused between openings, so their hold handlers come off before the setup
    // below adds them again; otherwise they would be registered a second time.
    releaseHolds();
    setupBaseItem(param.calculator);
    setupSampleItem();
    setupMaterial();
    // Needs setupBaseItem() to have run, since the price comes from the base panel.
    setupMoney();
    setupViewMode(param.viewMode);
}

void FusionExtendConfirm::setupBaseItem(const std::shared_ptr<ItemStatusCalculator>& pCalculator)
{
    // Kept before the panel is built, because setupMaterial() uses it too, even when there is no
    // base panel.
    m_pCalculator = pCalculator;
    if (!m_pBaseItem) {
        m_pBaseItem = FusionExtendBaseItem::create(m_pGroupBaseItem, true);
        if (!m_pBaseItem) {
            return;
        }
    }
    const auto pBase =
        m_pInventory ? m_pInventory->findItemInfo(fusion::getSearchBoxTypes(), m_baseUID) : nullptr;
    if (pBase) {
        m_pBaseItem->setupItemInfo(*pBase, *calculator());
        holdOn(m_pBaseItem->getTouchButton(), m_baseUID);
    }
}

void FusionExtendConfirm::setupSampleItem()
{
    // Looked up here and not in initComponent(), so a layout without this group still gives a
    // working window, just without the sample.
    gui::Component* pGroup = m_pLayout->findChildComponentByName("groupSampleItem");
    if (pGroup == nullptr) {
        return;
    }
    if (!m_pSampleItem) {
        m_pSampleItem = FusionExtendSampleItem::create(pGroup);
        if (!m_pSampleItem) {
            return;
        }
        // Added once, when the panel is made, and left out of m_holds, so releaseHolds() does not
        // remove it. The handler reads the current base and estimations when it fires, so an
        // update needs no new registration.
        if (gui::Button* pTouch = m_pSampleItem->getTouchButton()) {
            pTouch->addEventHandler(
                this, static_cast<EventAction>(&FusionExtendConfirm::onSelectHoldSampleItemOpenDetail),
                gui::kEvent_TouchHold, nullptr);
        }
    }
    const std::shared_ptr<ItemOne> pBase =
        m_pInventory ? m_pInventory->findItemOne(fusion::getSearchBoxTypes(), m_baseUID) : nullptr;
    if (pBase) {
        m_pSampleItem->setupItemInfo(*pBase, m_estimations);
    }
}

void FusionExtendConfirm::setupMaterial()
{
    if (!m_pMaterial) {
        m_pMaterial = EquipmentBoardOneView::create();
        if (!m_pMaterial) {
            return;
        }
        m_pGroupMaterialItemOne->addChildComponent(m_pMaterial.get());
    }
    // A material that is not found leaves the cell as it was and without a hold handler, since
    // updateParam() has already released the old one.
    const auto pInfo =
        m_pInventory ? m_pInventory->findItemInfo(fusion::getSearchBoxTypes(), m_materialUID) : nullptr;
    const std::shared_ptr<ItemOne> pItem = pInfo ? pInfo->getItemOne() : nullptr;
    if (!pItem) {
        return;
    }
    holdOn(m_pMaterial->getTouchButton(), m_materialUID);
    m_pMaterial->refresh(*pItem, *calculator(), false, false, false, false, false, false, 0, false, nullptr);
}

void FusionExtendConfirm::setupMoney()
{
    // Without a base panel the price counts as zero.
    const std::uint32_t cost = m_pBaseItem ? m_pBaseItem->getCost() : 0;
    // This only ever turns Yes off; turning it on is left to btnEnabled(), which does not look at
    // the money.
    if (!fusion::confirm::setupMoney(*m_pBeforeMoney, *m_pAfterMoney, cost)) {
        fusion::confirm::setButton(*m_pYes, false);
    }
}

void FusionExtendConfirm::setupViewMode(EquipmentBoardOneView::ViewMode mode)
{
    if (m_pBaseItem) {
        m_pBaseItem->setupViewMode(mode);
    }
    if (m_pMaterial) {
        m_pMaterial->setViewMode(mode);
    }
}

void FusionExtendConfirm::btnEnabled(bool enabled)
{
    fusion::confirm::setButton(*m_pYes, enabled);
    fusion::confirm::setButton(*m_pNo, enabled);
}

void FusionExtendConfirm::openUI()
{
    setVisible(true);
    if (!item::popup::runOpen(*m_pGroupBase)) {
        // Without the opening action the panel shows at once.
        m_pGroupBase->setVisible(true);
        m_pGroupBase->setOpacity(255);
        m_pGroupBase->setScale(1.0F);
    }
}

// The window is hidden in onCloseActionEnd(), not here, so the closing action can still be seen.
void FusionExtendConfirm::closeUI()
{
    if (!item::popup::runClose(*m_pGroupBase,
                               engine::weakCallback(this, &FusionExtendConfirm::onCloseActionEnd))) {
        // Without the closing action the end step runs at once, so the window never hangs.
        onCloseActionEnd();
    }
}

void FusionExtendConfirm::onCloseActionEnd()
{
    setVisible(false);
    // Hidden and sent to the back instead of being closed, so createOrOpen() can find it and use
    // it again.
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

void FusionExtendConfirm::onTapYes(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!m_yesCallback) {
        return;
    }
    // Locked before the callback runs, so a second tap cannot confirm twice, and a callback that
    // enables the buttons again has the last word. The window stays open after Yes until closeUI()
    // is called from outside.
    btnEnabled(false);
    m_yesCallback();
}

void FusionExtendConfirm::onTapNo(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (m_noCallback) {
        btnEnabled(false);
        m_noCallback();
    }
    // Closes even when no callback is set.
    closeUI();
}

void FusionExtendConfirm::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        // Listeners hear of the back key even while the buttons are locked. The key is used up
        // here in either case and does not reach the base class.
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        // The back key is the No button: after Yes, while the fusion is out, it declines nothing.
        if (m_pNo->isTouchEnabled()) {
            onTapNo(nullptr, nullptr);
        }
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

void FusionExtendConfirm::holdOn(gui::Component* pTouch, uidItemUID uid)
{
    if (!pTouch) {
        return;
    }
    pTouch->addEventHandler(this, static_cast<EventAction>(&FusionExtendConfirm::onSelectHoldOpenDetail),
                            gui::kEvent_TouchHold, nullptr);
    // The map has one entry per touch part, while each call adds a handler, so releaseHolds()
    // belongs between two calls for the same part. With base 7 and material 9 both found, it maps
    // the base panel's part to 7 and the material cell's part to 9.
    m_holds[pTouch] = uid;
}

// Works on raw pointers, so it has to run while the base panel and the material cell are alive.
void FusionExtendConfirm::releaseHolds()
{
    for (const auto& [pTouch, uid] : m_holds) {
        pTouch->removeEventHandler(this,
                                   static_cast<EventAction>(&FusionExtendConfirm::onSelectHoldOpenDetail),
                                   gui::kEvent_TouchHold);
    }
    m_holds.clear();
}

void FusionExtendConfirm::onSelectHoldOpenDetail(gui::Component* pSender, gui::EventArgs* /*pArgs*/)
{
    // The sender selects the UID, and the item is looked up at the time of the hold, so the detail
    // shows what the inventory has then.
    const auto held = m_holds.find(pSender);
    if (held != m_holds.end() && m_pInventory) {
        fusion::confirm::openDetail(m_pInventory->findItemOne(fusion::getSearchBoxTypes(), held->second));
    }
}

void FusionExtendConfirm::onSelectHoldSampleItemOpenDetail(gui::Component* /*pSender*/,
                                                           gui::EventArgs* /*pArgs*/)
{
    // Only the first estimation counts here; without an expected item in it there is nothing to
    // compare the base with.
    if (m_estimations.empty() || !m_estimations.front().getItem() || !m_pInventory) {
        return;
    }
    if (const std::shared_ptr<ItemOne> pBase =
            m_pInventory->findItemOne(fusion::getSearchBoxTypes(), m_baseUID)) {
        fusion::confirm::openDetail(pBase, m_estimations.front().getItem());
    }
}

} // namespace jqv
