/*
 * Fills and runs a reusable pop-up in which the player accepts or refuses fusing chosen materials
 * into one base item. A CreateParam comes in through createOrOpen, and applyParam turns it into
 * the base panel, the icon grid and the money labels, for a new window as well as for one that is
 * shown again. Yes locks the buttons and calls the owner's onConfirm; No and the back key start
 * the closing action, whose end calls onClose and hides the window. The hold map ties touch parts
 * to item uids by raw pointer, so it is emptied before the icons are replaced.
 */
#include "item_fusion/grow/FusionGrowConfirm.h"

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
#include "item/equipment/icon/EquipmentIcon.h"
#include "item_fusion/FusionConfirmParts.h"
#include "item_fusion/FusionRules.h"
#include "item_fusion/grow/FusionGrowBaseItem.h"
#include "item_gui/ItemPopUp.h"

#include <algorithm>
#include <limits>

namespace jqv {
namespace {

// Stands in when the parameter brings no calculator. Each call makes a new one, so no state passes
// from one opening to the next.
std::shared_ptr<ItemStatusCalculator> defaultCalculator()
{
    return std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
}

} // namespace

// A null parameter changes nothing. A window that is already there, even a hidden one, is refilled
// and brought to the front instead of a second one being made.
void FusionGrowConfirm::createOrOpen(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam) {
        return;
    }
    if (const std::shared_ptr<FusionGrowConfirm> pOpen =
            gui::WindowManager::searchWindow<FusionGrowConfirm>()) {
        // Has to run before applyParam: setupMoney can switch Yes off but does not switch it on.
        // In the other order, a Yes it had just switched off would come back on.
        pOpen->btnEnabled(true);
        // The screen that opens it now hears of its answers.
        pOpen->m_pOwner = pParam->owner;
        pOpen->m_onConfirm = pParam->onConfirm;
        pOpen->m_onClose = pParam->onClose;
        pOpen->applyParam(*pParam);
        pOpen->openUI();
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<FusionGrowConfirm>(nullptr, pParam);
}

FusionGrowConfirm* FusionGrowConfirm::create(const std::shared_ptr<CreateParam>& pParam)
{
    auto* pWindow = new FusionGrowConfirm();
    return engine::finishCreate(pWindow, pWindow->init(pParam));
}

// The hold handlers are registered with this object as their target, so they are removed before it
// goes. After onExit the map is already empty and this does nothing.
FusionGrowConfirm::~FusionGrowConfirm()
{
    releaseHolds();
}

// The layout parts must be found before applyParam, startArrows and openUI, which dereference them
// without a check. A null parameter, a failed base init or a missing required part gives false.
bool FusionGrowConfirm::init(const std::shared_ptr<CreateParam>& pParam)
{
    if (!pParam || !MenuContentWindow::init(pParam->rect)) {
        return false;
    }
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_ShowFrontHud | gui::kWindowAttribute_MenuContent |
                  gui::kWindowAttribute_FeaturePage);
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pLayout || !initComponent()) {
        log::push(log::Fusion, log::Error, "FusionGrowConfirm: cannot build %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pLayout.get());
    applyParam(*pParam);
    startArrows();
    m_pOwner = pParam->owner;
    m_onConfirm = pParam->onConfirm;
    m_onClose = pParam->onClose;
    gui::Rect anchorRect = m_pGroupBase->getAnchorRect();
    // Moves the panel's anchor by 100 once per window. In applyParam, which also runs on a reopen,
    // the shift would add up: 100, then 200. The recursive call below then carries the new anchor
    // into the transforms.
    anchorRect.bottom += kBaseRaise;
    m_pGroupBase->setAnchorRect(anchorRect);
    m_pLayout->applyToTransformFromAnchorRecursive();
    openUI();
    return true;
}

// The material list is left out of the result on purpose: without it the window still opens and
// setupMaterials shows no icons. The other parts are required, since later code uses them
// unchecked.
bool FusionGrowConfirm::initComponent()
{
    m_pYes = m_pLayout->findChildComponentByName<gui::Button>("btnYes");
    m_pNo = m_pLayout->findChildComponentByName<gui::Button>("btnNo");
    m_pBeforeMoney = m_pLayout->findChildComponentByName<gui::Label>("labelBeforeMoney");
    m_pAfterMoney = m_pLayout->findChildComponentByName<gui::Label>("labelAfterMoney");
    m_pGroupBaseItem = m_pLayout->findChildComponentByName<gui::Group>("groupBaseItem");
    m_pGroupBase = m_pLayout->findChildComponentByName<gui::Group>("groupBase");
    m_pArrow = m_pLayout->findChildComponentByName<gui::Image>("imageArrow");
    m_pArrowFront = m_pLayout->findChildComponentByName<gui::Image>("imageArrowFront");
    m_pMaterialList = m_pLayout->findChildComponentByName("groupMaterialList");
    return m_pYes && m_pNo && m_pBeforeMoney && m_pAfterMoney && m_pGroupBaseItem && m_pGroupBase &&
           m_pArrow && m_pArrowFront;
}

void FusionGrowConfirm::onEnter()
{
    MenuContentWindow::onEnter();
    m_pYes->addEventHandler(this, static_cast<EventAction>(&FusionGrowConfirm::onYes),
                            gui::kEvent_TouchUpInside, nullptr);
    m_pNo->addEventHandler(this, static_cast<EventAction>(&FusionGrowConfirm::onNo),
                           gui::kEvent_TouchUpInside, nullptr);
}

// Undoes onEnter and also drops the holds, the arrows and the owner with its two handlers. From
// here until a new parameter is applied, onYes returns early and onClosed notifies nobody.
void FusionGrowConfirm::onExit()
{
    m_pYes->removeEventHandler(this, static_cast<EventAction>(&FusionGrowConfirm::onYes),
                               gui::kEvent_TouchUpInside);
    m_pNo->removeEventHandler(this, static_cast<EventAction>(&FusionGrowConfirm::onNo),
                              gui::kEvent_TouchUpInside);
    releaseHolds();
    stopArrows();
    m_pOwner = nullptr;
    m_onConfirm = nullptr;
    m_onClose = nullptr;
    MenuContentWindow::onExit();
}

// Shared by init and the reopen path, so it must work on a panel that is already filled. The three
// members are stored first because the setup steps below read them rather than the parameter.
void FusionGrowConfirm::applyParam(const CreateParam& param)
{
    m_pInventory = param.inventory;
    m_baseUID = param.baseUID;
    m_materials = param.materials;
    if (!m_pGroupBaseItem) {
        return;
    }
    // The base panel's button survives a reopen and would get the hold handler a second time; the
    // old icons may be destroyed by setupMaterials, leaving dangling keys in the map.
    releaseHolds();
    // Made on the first pass and kept, so a reopen only refills it. If it cannot be made, the rest
    // is skipped, because setupMoney reads the cost from it.
    if (!m_pBaseItem) {
        m_pBaseItem = FusionGrowBaseItem::create(m_pGroupBaseItem);
        if (!m_pBaseItem) {
            return;
        }
    }
    setupBaseItem(param);
    m_pBaseItem->setupViewMode(param.viewMode);
    setupMaterials();
    setupMoney();
    m_pBaseItem->setExpBonusVisible(param.expBonus);
    m_pBaseItem->setSkillGrowVisible(param.skillGrowBits);
}

// Fills the item part only if the inventory still has the base. The gauge and the cost are set in
// either case, and the cost must be there before setupMoney asks for it.
void FusionGrowConfirm::setupBaseItem(const CreateParam& param)
{
    if (m_pInventory) {
        if (const auto pBase = m_pInventory->findItemInfo(fusion::getSearchBoxTypes(), m_baseUID)) {
            const std::shared_ptr<ItemStatusCalculator> pCalculator =
                param.calculator ? param.calculator : defaultCalculator();
            m_pBaseItem->setupItemInfo(*pBase, *pCalculator);
            holdOn(m_pBaseItem->getTouchButton(), m_baseUID);
        }
    }
    // Up to ten server values: summed in 64 bits and kept within the gauge's int.
    std::int64_t added = 0;
    for (const uidItemUID& uid : m_materials) {
        const std::shared_ptr<ItemOne> pItem =
            m_pInventory ? m_pInventory->findItemOne(fusion::getSearchBoxTypes(), uid) : nullptr;
        if (pItem) {
            added += pItem->getGrowMaterialExp();
        }
    }
    // Narrowing comes after the cap: 2,000,000,000 and 500,000,000 add up to 2,500,000,000, which
    // is shown as 2,147,483,647 instead of turning negative.
    m_pBaseItem->setupExpGauge(
        static_cast<int>(std::min<std::int64_t>(added, std::numeric_limits<int>::max())));
    m_pBaseItem->setupCost(static_cast<std::uint32_t>(m_materials.size()));
}

// Rebuilds the grid from nothing: icons first, then empty pictures up to ten slots. With 7 icons,
// the first row holds 5, and the second holds 2 icons and 3 empty slots. More than ten icons
// simply get further rows and no empty slot.
void FusionGrowConfirm::setupMaterials()
{
    m_materialIcons.clear();
    if (!m_pMaterialList) {
        return;
    }
    m_pMaterialList->removeAllChildComponents();
    gui::Group* pRow = nullptr;
    std::size_t placed = 0;
    const auto rowFor = [this, &pRow](std::size_t index) {
        // Starts a row at index 0, 5, 10 and so on; any other index goes into the row made last.
        // Callers therefore have to pass rising indexes.
        if (index % kIconsPerRow == 0 || !pRow) {
            pRow = gui::Group::create();
            pRow->setEnabledContentSize(true);
            pRow->setContentSize(engine::Size(kRowWidth, kRowHeight));
            pRow->setAlign(gui::Group::kAlignHorizontal);
            pRow->setGap(kRowGap);
            pRow->setAnchorPoint(engine::Vec2(0.0F, 1.0F));
            m_pMaterialList->addChildComponent(pRow);
        }
        return pRow;
    };
    for (const uidItemUID& uid : m_materials) {
        const std::shared_ptr<ItemOne> pItem =
            m_pInventory ? m_pInventory->findItemOne(fusion::getSearchBoxTypes(), uid) : nullptr;
        // An item the inventory no longer has is skipped without raising placed, so the following
        // icon takes its slot and no gap appears.
        if (!pItem) {
            continue;
        }
        const std::shared_ptr<EquipmentIcon> pIcon = cc_make_shared(EquipmentIcon::create(rowFor(placed)));
        if (!pIcon) {
            continue;
        }
        if (pIcon->getView()) {
            pIcon->getView()->setLocalZOrder(0);
        }
        pIcon->setupIcon(EquipmentIconInfo::kSexMyself, *pItem);
        pIcon->setLocked(false);
        pIcon->setEnabledLevel(true);
        holdOn(pIcon->getTouchButton(), uid);
        m_materialIcons.push_back(pIcon);
        ++placed;
    }
    for (std::size_t slot = placed; slot < kSlotCount; ++slot) {
        if (gui::Image* pEmpty = gui::Image::create(kEmptySlotPicture)) {
            pEmpty->setAnchorPoint(engine::Vec2(0.0F, -0.04F));
            rowFor(slot)->addChildComponent(pEmpty);
        }
    }
    // Rows are aligned after they have received their children. A list without children gives an
    // empty list here, so the loop does not run.
    for (const engine::RefPtr<gui::Component>& pChild : m_pMaterialList->getChildComponents()
                                                            ? *m_pMaterialList->getChildComponents()
                                                            : gui::Component::ComponentList()) {
        if (auto* pGroup = dynamic_cast<gui::Group*>(pChild.get())) {
            pGroup->setupAlign();
        }
    }
}

// Needs the cost from setupBaseItem. A false result switches off Yes alone, so No and the back key
// still work.
void FusionGrowConfirm::setupMoney()
{
    if (!fusion::confirm::setupMoney(*m_pBeforeMoney, *m_pAfterMoney, m_pBaseItem->getCost())) {
        fusion::confirm::setButton(*m_pYes, false);
    }
}

// Also governs the back key, which checks whether No can be touched. The owner can use it to
// unlock the window after Yes.
void FusionGrowConfirm::btnEnabled(bool enabled)
{
    fusion::confirm::setButton(*m_pYes, enabled);
    fusion::confirm::setButton(*m_pNo, enabled);
}

void FusionGrowConfirm::startArrows()
{
    fusion::confirm::startArrows(*m_pArrow, *m_pArrowFront);
}

void FusionGrowConfirm::stopArrows()
{
    fusion::confirm::stopArrows(*m_pArrow, *m_pArrowFront);
}

void FusionGrowConfirm::openUI()
{
    setVisible(true);
    if (!item::popup::runOpen(*m_pGroupBase)) {
        // Without the opening action the panel shows at once.
        m_pGroupBase->setVisible(true);
        m_pGroupBase->setOpacity(255);
        m_pGroupBase->setScale(1.0F);
    }
}

void FusionGrowConfirm::closeUI()
{
    if (!item::popup::runClose(*m_pGroupBase, engine::weakCallback(this, &FusionGrowConfirm::onClosed))) {
        // Without the closing action the end step runs at once, so the window never hangs.
        onClosed();
    }
}

// The owner is told while the window is still visible. Afterwards the window is hidden and sent to
// the back rather than destroyed, which is what lets createOrOpen find it again.
void FusionGrowConfirm::onClosed()
{
    if (m_pOwner && m_onClose) {
        (m_pOwner.get()->*m_onClose)();
    }
    setVisible(false);
    gui::WindowManager::bringToBack(cc_make_shared<gui::Window>(this));
}

void FusionGrowConfirm::onYes(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!m_pOwner || !m_onConfirm) {
        return;
    }
    // Locks before the call, so a handler that enables the buttons again has the last word. Yes
    // does not close the window; that is left to the owner.
    btnEnabled(false);
    (m_pOwner.get()->*m_onConfirm)();
}

void FusionGrowConfirm::onNo(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    closeUI();
}

void FusionGrowConfirm::onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo)
{
    if (pInfo && pInfo->key == KeypadEventDispatcher::kKeyBack) {
        // Listeners hear of the back key even while No is locked, and the key goes no further than
        // this window in both cases.
        notifyEventHandlers(gui::kEvent_KeypadBack, nullptr);
        // The back key is the No button: after Yes, while the fusion is out, neither closes.
        if (m_pNo->isTouchEnabled()) {
            closeUI();
        }
        return;
    }
    MenuContentWindow::onKeypadClicked(pInfo);
}

// A null touch part is ignored, so its item just has no detail on hold. The uid is stored instead
// of the item, and onHold looks the item up when it is needed.
void FusionGrowConfirm::holdOn(gui::Component* pTouch, uidItemUID uid)
{
    if (!pTouch) {
        return;
    }
    pTouch->addEventHandler(this, static_cast<EventAction>(&FusionGrowConfirm::onHold), gui::kEvent_TouchHold,
                            nullptr);
    m_holds[pTouch] = uid;
}

void FusionGrowConfirm::releaseHolds()
{
    for (const auto& [pTouch, uid] : m_holds) {
        pTouch->removeEventHandler(this, static_cast<EventAction>(&FusionGrowConfirm::onHold),
                                   gui::kEvent_TouchHold);
    }
    m_holds.clear();
}

// The sender is the key to the uid, which lets one handler serve the base and all materials. An
// unknown sender or a missing inventory does nothing.
void FusionGrowConfirm::onHold(gui::Component* pSender, gui::EventArgs* /*pArgs*/)
{
    const auto held = m_holds.find(pSender);
    if (held == m_holds.end() || !m_pInventory) {
        return;
    }
    fusion::confirm::openDetail(m_pInventory->findItemOne(fusion::getSearchBoxTypes(), held->second));
}

} // namespace jqv
