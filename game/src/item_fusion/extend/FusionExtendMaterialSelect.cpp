/*
 * Lets the player pick the one material that goes into a chosen base to extend it. listItems
 * offers the items that fit the base, a tap on one passes through onSelectBoardOne into
 * m_selection and requests an estimate, and openExtendConfirm shows what was estimated. A yes runs
 * confirmFusion, and openExtendResult shows the answer. The steps share m_baseUID, m_selection and
 * m_step: a non-empty selection blocks further taps until it is cleared, as after a no or the OK
 * of the result.
 */
#include "item_fusion/extend/FusionExtendMaterialSelect.h"

#include "base/logging/Log.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/WindowManager.h"
#include "item/FilterBase.h"
#include "item/FilterEquipment.h"
#include "item/FilterFusion.h"
#include "item/FilterItemState.h"
#include "item/FilterLogical.h"
#include "item/FilterParam.h"
#include "item/NetworkClient.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item_fusion/FusionRules.h"
#include "item_fusion/FusionSelectParts.h"
#include "item_fusion/extend/FusionExtendBaseItem.h"
#include "item_fusion/extend/FusionExtendBaseSelect.h"
#include "item_fusion/extend/FusionExtendConfirm.h"
#include "item_fusion/extend/FusionExtendResult.h"
#include "item_gui/ItemPopUp.h"
#include "network/fusion/Fusion_Response.h"

#include "protocol/item_fusion_garage.h"

namespace jqv {
namespace {

namespace category = item::category;
using fusion::boardOf;

// The values are matched by position, so their order has to follow FusionMaterialSelect::Kind. The
// detail buttons of a material are those of the base plus one more bit: 0x14 is 0x4 | 0x10.
const FusionMaterialSelect::Kind kExtendKind = {
    "FusionExtendMaterialSelect",
    FusionExtendMaterialSelect::kLayoutFile,
    GmClProto::fusion_type::EXTEND,
    FusionExtendMaterialSelect::kBaseDetailButtons,
    FusionExtendMaterialSelect::kMaterialDetailButtons,
};

} // namespace

// Keeps to a single window: one that is already open gets the new base and comes to the front. It
// goes on with the inventory and calculator it was created with, since the two arguments are used
// only for a new window.
void FusionExtendMaterialSelect::createOrOpen(const engine::Rect& rect,
                                              const std::shared_ptr<WorkingItemInventory>& pInventory,
                                              uidItemUID base,
                                              const std::shared_ptr<ItemStatusCalculator>& pCalculator)
{
    if (const auto pOpen = gui::WindowManager::searchWindow<FusionExtendMaterialSelect>()) {
        pOpen->setBaseItemUID(base);
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<FusionExtendMaterialSelect>(nullptr, rect, pInventory, base,
                                                                 pCalculator);
}

FusionExtendMaterialSelect*
FusionExtendMaterialSelect::create(const engine::Rect& rect,
                                   const std::shared_ptr<WorkingItemInventory>& pInventory, uidItemUID base,
                                   const std::shared_ptr<ItemStatusCalculator>& pCalculator)
{
    auto* pWindow = new FusionExtendMaterialSelect(pInventory);
    return engine::finishCreate(pWindow, pWindow->init(rect, base, pCalculator));
}

// The grey-scale filter is built once and kept for the window's lifetime; an item passes it only
// when it is both unprotected and unequipped.
FusionExtendMaterialSelect::FusionExtendMaterialSelect(std::shared_ptr<WorkingItemInventory> pInventory)
    : FusionMaterialSelect(kExtendKind, std::move(pInventory), listSetting(kStorageCategory, kSettingKey)),
      m_pGrayScaleFilter(std::make_shared<FilterLogicalAnd>(
          std::make_shared<FilterUnProtected>(), std::make_shared<FilterUnEquiped>(kFilterEquipedAny)))
{
}

bool FusionExtendMaterialSelect::init(const engine::Rect& rect, uidItemUID base,
                                      const std::shared_ptr<ItemStatusCalculator>& pCalculator)
{
    if (!pCalculator) {
        return false;
    }
    m_pCalculator = pCalculator;
    // The order within the || matters: findItem's result is dereferenced without a check, so it
    // may be evaluated only after initWindow has accepted the base.
    if (!initWindow(rect, base,
                    {fusion::targetExtendSelectWeapon(), fusion::targetExtendSelectProtector(),
                     fusion::targetExtendSelectAccessory()}) ||
        !setupItemList(fusion::regionMask(*findItem(m_baseUID)))) {
        return false;
    }
    showLayout();
    return true;
}

// Only checks that the layout has the place for the base item. The widget itself is made later, by
// the first setupItemBase.
bool FusionExtendMaterialSelect::initOwnParts(const gui::Component& root)
{
    return root.findChildComponentByName("baseItem") != nullptr;
}

void FusionExtendMaterialSelect::setBaseItemUID(uidItemUID uid)
{
    // The selected material was chosen for the old base, so it is dropped before the base changes.
    m_selection.clear();
    m_baseUID = uid;
    // A uid that is not in the inventory still becomes the base, but the list is not set up again
    // for it.
    if (const std::shared_ptr<ShallowItemInfo> pBase = findItem(uid)) {
        setupItemList(fusion::regionMask(*pBase));
    }
}

std::vector<std::shared_ptr<ShallowItemInfo>>
FusionExtendMaterialSelect::listItems(const TabChoice& tab) const
{
    const std::shared_ptr<ShallowItemInfo> pBase = findItem(m_baseUID);
    // A base that stopped being one (its partner or material went) has nothing to extend with.
    if (!pBase || !(*ItemFilterInfoTable::getExtendBase(m_pInventory))(pBase)) {
        return {};
    }
    const auto element = static_cast<ItemElementType>(pBase->element);
    const auto group = static_cast<std::uint32_t>(pBase->fusionGroupID);
    // Carries the base's properties to the filter type chosen in the settings, so that the
    // player's own filter can also compare items with the base.
    const FilterParam param(pBase->skills, fusion::ownJob(), nullptr, group, pBase->rarity, element,
                            {m_pSetting->getItemCategoryId()}, pBase->levelCapStep, kFilterEquipedAny);
    // An item is listed only when it passes three tests: the category of the tab, the player's
    // filter, and FilterExtendMaterial, which gets the group, rarity, element, category and level
    // cap step of the base. The player's filter can therefore narrow the list but never add an
    // item that does not fit the base.
    const FilterLogicalAnd filter(
        std::make_shared<FilterLogicalAnd>(
            std::make_shared<FilterItemCategory>(category::CategoryTable::selectCategoryId(tab.listing)),
            ItemFilterInfoTable::getFunc(m_pSetting->getFilterType(), param)),
        std::make_shared<FilterExtendMaterial>(group, pBase->rarity, element, pBase->category,
                                               pBase->levelCapStep));
    return collectItems(filter);
}

// Hands out the same filter that onSelectBoardOne tests a tap with, so the items shown as unusable
// and the items refused stay the same set.
std::shared_ptr<FilterBase> FusionExtendMaterialSelect::grayScaleFilter() const
{
    return m_pGrayScaleFilter;
}

void FusionExtendMaterialSelect::afterSelectionChange()
{
    setupItemBase();
}

// Makes the base widget on the first call and only refreshes it on later ones. False means that
// the layout, its place for the base or the widget is missing; a base that is not found still
// gives true and leaves the widget as it was.
bool FusionExtendMaterialSelect::setupItemBase()
{
    gui::Component* pParent = m_pLayout ? m_pLayout->findChildComponentByName("baseItem") : nullptr;
    if (pParent == nullptr) {
        return false;
    }
    if (!m_pBaseItem) {
        m_pBaseItem = FusionExtendBaseItem::create(pParent, false);
        if (!m_pBaseItem) {
            return false;
        }
        // The handlers are added inside the creation branch, so repeated calls do not register
        // them twice. removeOwnEvents takes the same two off again.
        JQV_GUI_ADD_EVENT_HANDLERS(FusionExtendMaterialSelect::onTapHoldBaseSelect,
                                   m_pBaseItem->getTouchButton(), gui::kEvent_TouchHold);
        JQV_GUI_ADD_EVENT_HANDLERS(FusionExtendMaterialSelect::onTapBaseSelect, m_pBaseItem->getTouchButton(),
                                   gui::kEvent_TouchUpInside);
    }
    if (const std::shared_ptr<ShallowItemInfo> pBase = findItem(m_baseUID)) {
        m_pBaseItem->setupItemInfo(*pBase, *calculator());
    }
    return true;
}

void FusionExtendMaterialSelect::setupBaseViewMode(EquipmentBoardOneView::ViewMode mode)
{
    if (m_pBaseItem) {
        m_pBaseItem->setupViewMode(mode);
    }
}

// The cost comes from the widget rather than from the item, so it is 0 until setupItemBase has
// made the widget.
std::uint32_t FusionExtendMaterialSelect::baseCost() const
{
    return m_pBaseItem ? m_pBaseItem->getCost() : 0;
}

bool FusionExtendMaterialSelect::isDepositOffered(uidItemUID uid) const
{
    return uid != m_baseUID;
}

void FusionExtendMaterialSelect::onSelectBoardOne(engine::Ref* pObject)
{
    const std::shared_ptr<EquipmentBoardOne> pBoard = boardOf(pObject);
    // One material at a time, and none while a request is out.
    if (!pBoard || !pBoard->m_info || isRequestNow() || !m_selection.empty() || m_step == Step::Fusing) {
        return;
    }
    // Greyed items stay in the list, so a tap can still reach one; it is refused here, before
    // anything is marked as selected.
    if (!(*m_pGrayScaleFilter)(pBoard->m_info)) {
        return;
    }
    pBoard->m_isSelected = true;
    // The selection is filled before any request goes out, because the check for an empty
    // selection above is what turns a second tap away.
    m_selection.push_back(pBoard->getItemUID());
    setupItemBase();
    // When sendItemMultipleProtect returns true, no estimate is requested from here; otherwise the
    // estimate is the next step. The tap alone does not run confirmFusion.
    if (!sendItemMultipleProtect()) {
        sendFusionEstimate();
    }
}

void FusionExtendMaterialSelect::onTapHoldBaseSelect(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    openDetail(m_baseUID);
}

void FusionExtendMaterialSelect::goBack()
{
    // Looked up first because leaveForBaseSelect has to know whether a base window is already
    // open. The refresh comes last, after this window has been left.
    const auto pBaseSelect = gui::WindowManager::searchWindow<FusionExtendBaseSelect>();
    leaveForBaseSelect(pBaseSelect != nullptr);
    if (pBaseSelect) {
        pBaseSelect->refresh();
    }
}

void FusionExtendMaterialSelect::onTapBaseSelect(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    goBack();
}

// Takes off what setupItemBase added. Without a base widget no handler was ever registered, which
// is also why addOwnEvents has nothing to do.
void FusionExtendMaterialSelect::removeOwnEvents()
{
    if (m_pBaseItem) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(FusionExtendMaterialSelect::onTapHoldBaseSelect,
                                      m_pBaseItem->getTouchButton(), gui::kEvent_TouchHold);
        JQV_GUI_REMOVE_EVENT_HANDLERS(FusionExtendMaterialSelect::onTapBaseSelect,
                                      m_pBaseItem->getTouchButton(), gui::kEvent_TouchUpInside);
    }
}

void FusionExtendMaterialSelect::openConfirm()
{
    openExtendConfirm();
}

// Gathers everything the confirm window needs. The front of the selection is the whole selection,
// as onSelectBoardOne adds an item only when it is empty.
void FusionExtendMaterialSelect::openExtendConfirm()
{
    if (m_selection.empty()) {
        return;
    }
    FusionExtendConfirm::CreateParam param;
    param.rect = item::popup::getTargetRect();
    param.estimations = getEstimations();
    param.inventory = m_pInventory;
    param.baseUID = m_baseUID;
    param.materialUID = m_selection.front();
    param.calculator = m_pCalculator;
    param.viewMode = m_pSetting->getVecMode().viewMode;
    param.yesCallback = whileAlive(&FusionExtendMaterialSelect::onTapConfirmYes);
    param.noCallback = whileAlive(&FusionExtendMaterialSelect::onTapConfirmNo);
    FusionExtendConfirm::createOrOpen(param);
}

void FusionExtendMaterialSelect::onTapConfirmYes()
{
    // A yes counts only while the step is Confirming, so one that arrives after the step has moved
    // on does not run confirmFusion again.
    if (m_selection.empty() || m_step != Step::Confirming) {
        return;
    }
    confirmFusion();
}

void FusionExtendMaterialSelect::onTapConfirmRarity(int action)
{
    onRarityWarningAnswer(action);
}

void FusionExtendMaterialSelect::reenableConfirm()
{
    if (const auto pConfirm = gui::WindowManager::searchWindow<FusionExtendConfirm>()) {
        pConfirm->btnEnabled(true);
    }
}

void FusionExtendMaterialSelect::onTapConfirmNo()
{
    // While the fusion is out nothing is declined.
    if (m_step == Step::Fusing) {
        return;
    }
    // Back to Idle with the selection cleared, so that another material can be tapped for the same
    // base.
    m_step = Step::Idle;
    clearSelectionAndRebuild();
}

void FusionExtendMaterialSelect::closeConfirm()
{
    closeExtendConfirm();
}

void FusionExtendMaterialSelect::closeExtendConfirm()
{
    const auto pConfirm = gui::WindowManager::searchWindow<FusionExtendConfirm>();
    // The window may already be hidden while it can still be found; closeUI is called only on one
    // that is visible.
    if (pConfirm && pConfirm->isVisible()) {
        pConfirm->closeUI();
    }
}

void FusionExtendMaterialSelect::openResult(const Fusion_Response& answer)
{
    openExtendResult(answer);
}

void FusionExtendMaterialSelect::openExtendResult(const Fusion_Response& answer)
{
    const auto& items = answer.items.get();
    if (items.empty()) {
        log::push(log::Fusion, log::Warning, "FusionExtendMaterialSelect: a fusion answer without an item");
        return;
    }
    // Only the first item of the answer is used, and it has to be the base. If the base was
    // changed in the meantime, the uids differ and no result opens.
    const ItemOne after = item::NetworkClient::toItemOne(items.front());
    if (after.getItemUID() != m_baseUID) {
        return;
    }
    const FusionItemOne* pBefore = getBeforeItem();
    // Without a stored before item a default one stands in, so the result can still open. This
    // constructor takes no option flag, so the option frame is not shown for results opened here.
    auto pParam = std::make_shared<FusionExtendResult::CreateParam>(
        item::popup::getTargetRect(), pBefore ? *pBefore : FusionItemOne(), FusionItemOne(after),
        whileAlive(&FusionExtendMaterialSelect::onTapResultOK));
    gui::WindowManager::createWindow<FusionExtendResult>(nullptr, std::move(pParam));
}

// The base stays selected; only the material is cleared, which lets the player go on with the same
// base.
void FusionExtendMaterialSelect::onTapResultOK()
{
    clearSelectionAndRebuild();
}

} // namespace jqv
