/*
 * Runs the material step of a grow fusion: it lists the items that fit the base, keeps the chosen
 * UIDs in m_selection and takes the player from the decision button to the result. The rules in
 * fusion::grow judge the selection from the inventory, the base UID and the chosen UIDs. A tap
 * that changes the selection goes through onSelectBoardOne and then afterSelectionChange, which
 * redraws whatever depends on it. The decision first protects items if needed, then asks for an
 * estimate, opens the confirm window and starts the fusion. m_step records where that chain stands
 * and decides which taps and answers still count.
 */
#include "item_fusion/grow/FusionGrowMaterialSelect.h"

#include "base/logging/Log.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "gui/WindowManager.h"
#include "item/FilterBase.h"
#include "item/FilterItemState.h"
#include "item/FilterLogical.h"
#include "item/FilterParam.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/NetworkClient.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "item_fusion/FusionRules.h"
#include "item_fusion/FusionSelectParts.h"
#include "item_fusion/grow/FusionGrowBaseItem.h"
#include "item_fusion/grow/FusionGrowBaseSelect.h"
#include "item_fusion/grow/FusionGrowConfirm.h"
#include "item_fusion/grow/FusionGrowMaterialRules.h"
#include "item_fusion/grow/FusionGrowResult.h"
#include "item_gui/ItemPopUp.h"
#include "network/fusion/Fusion_Response.h"
#include "sprite/color/JQVColor.h"

#include "protocol/item_fusion_garage.h"

#include <algorithm>

namespace jqv {
namespace {

namespace category = item::category;
namespace rules = fusion::grow;
using fusion::boardOf;

const FusionMaterialSelect::Kind kGrowKind = {
    "FusionGrowMaterialSelect",
    FusionGrowMaterialSelect::kLayoutFile,
    GmClProto::fusion_type::GROW,
    FusionGrowMaterialSelect::kBaseDetailButtons,
    FusionGrowMaterialSelect::kMaterialDetailButtons,
};

// Gives null both when no child has the name and when the child is of another type, so one null
// check covers both cases.
template <class T> T* partOf(const gui::Component& root, const char* name)
{
    return dynamic_cast<T*>(root.findChildComponentByName(name));
}

// Null when no base select window is open. The callers use that to choose between going back and
// creating one, and to decide whether a close has to send the protections itself.
std::shared_ptr<FusionGrowBaseSelect> openBaseSelect()
{
    return gui::WindowManager::searchWindow<FusionGrowBaseSelect>();
}

} // namespace

// An open window is reused. updateInfo comes before componentEnable, so the window already holds
// the new base and an empty selection when it is shown again; componentEnable(true) undoes the
// hiding done by goBack.
void FusionGrowMaterialSelect::createOrOpen(const engine::Rect& rect, uidItemUID base,
                                            const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    if (const auto pOpen = gui::WindowManager::searchWindow<FusionGrowMaterialSelect>()) {
        pOpen->updateInfo(base, pInventory);
        pOpen->componentEnable(true);
        gui::WindowManager::bringToFront(pOpen);
        return;
    }
    gui::WindowManager::createWindow<FusionGrowMaterialSelect>(nullptr, rect, base, pInventory);
}

FusionGrowMaterialSelect*
FusionGrowMaterialSelect::create(const engine::Rect& rect, uidItemUID base,
                                 const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    auto* pWindow = new FusionGrowMaterialSelect(pInventory);
    return engine::finishCreate(pWindow, pWindow->init(rect, base));
}

FusionGrowMaterialSelect::FusionGrowMaterialSelect(std::shared_ptr<WorkingItemInventory> pInventory)
    : FusionMaterialSelect(kGrowKind, std::move(pInventory), listSetting(0, kSettingKey))
{
}

// The calculator is made first because setupItemBase needs one to fill the base panel, and the
// confirm window is later given the same object.
bool FusionGrowMaterialSelect::init(const engine::Rect& rect, uidItemUID base)
{
    m_pCalculator = std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
    if (!initWindow(rect, base,
                    {fusion::targetGrowSelectWeapon(), fusion::targetGrowSelectProtector(),
                     fusion::targetGrowSelectAccessory()})) {
        return false;
    }
    const std::shared_ptr<ShallowItemInfo> pBase = findItem(m_baseUID);
    // The order matters and the chain stops at the first failure: the list is set up first because
    // setupSelectCount fails while there is no board list.
    if (!setupItemList(fusion::regionMask(*pBase)) || !setupItemBase() || !setupSelectCount() ||
        !setupSelectLimit()) {
        return false;
    }
    // Called after the parts are found and the base is set, since it writes to m_pMeaningless and
    // m_pDecision without a null check.
    setupDecisionBtn();
    showLayout();
    return true;
}

// partOf leaves a pointer null when the layout lacks the part. m_pSelectLimit is not in the check
// here, but init still fails without it through setupSelectLimit.
bool FusionGrowMaterialSelect::initOwnParts(const gui::Component& root)
{
    m_pDecision = partOf<gui::Button>(root, "btnDecision");
    m_pBestSelect = partOf<gui::Button>(root, "btnBastSelect");
    m_pSelectCount = partOf<gui::Label>(root, "labelSelectCount");
    m_pSelectLimit = partOf<gui::Label>(root, "labelSelectLimit");
    m_pMeaningless = partOf<gui::Image>(root, "imageDecisionBtnMeaningless");
    return m_pDecision && m_pBestSelect && m_pSelectCount && m_pMeaningless;
}

std::vector<gui::Component*> FusionGrowMaterialSelect::ownEntranceParts() const
{
    return {m_pDecision, m_pBestSelect};
}

// The old selection goes first, because its UIDs were chosen for the previous base. Inventory and
// base UID are set before the lookup, so that it searches for the new base. When the lookup finds
// nothing, the list is not rebuilt.
void FusionGrowMaterialSelect::updateInfo(uidItemUID base,
                                          const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    m_selection.clear();
    m_pInventory = pInventory;
    m_baseUID = base;
    if (const std::shared_ptr<ShallowItemInfo> pBase = findItem(m_baseUID)) {
        setupItemList(fusion::regionMask(*pBase));
    }
}

// An item is listed when it passes both filters: the category of the tab, and the filter type
// stored in the list setting, which compares against the base's skills and the player's own job.
// Without a base the skill list is empty rather than the call failing.
std::vector<std::shared_ptr<ShallowItemInfo>> FusionGrowMaterialSelect::listItems(const TabChoice& tab) const
{
    const std::shared_ptr<ShallowItemInfo> pBase = findItem(m_baseUID);
    const FilterParam param(pBase ? pBase->skills : std::vector<SkillOne>(), fusion::ownJob(), nullptr, 0, 0,
                            static_cast<ItemElementType>(0), {m_pSetting->getItemCategoryId()}, 0,
                            kFilterEquipedAny);
    const FilterLogicalAnd filter(
        std::make_shared<FilterItemCategory>(category::CategoryTable::selectCategoryId(tab.listing)),
        ItemFilterInfoTable::getFunc(m_pSetting->getFilterType(), param));
    return collectItems(filter);
}

std::shared_ptr<FilterBase> FusionGrowMaterialSelect::grayScaleFilter() const
{
    return getGrayScaleFilter();
}

// To be called after a change of m_selection. It refreshes the three places that depend on it: the
// decision button with its meaningless mark, the count with the automatic selection button, and
// the base panel with cost, marks and gauge.
void FusionGrowMaterialSelect::afterSelectionChange()
{
    setupDecisionBtn();
    setupSelectCount();
    setupItemBase();
}

// Builds the panel on the first call and only refreshes it on later ones, so it can run after each
// change of the selection.
bool FusionGrowMaterialSelect::setupItemBase()
{
    gui::Component* pParent = m_pLayout ? m_pLayout->findChildComponentByName("baseItem") : nullptr;
    if (pParent == nullptr) {
        return false;
    }
    if (!m_pBaseItem) {
        m_pBaseItem = FusionGrowBaseItem::create(pParent);
        if (!m_pBaseItem) {
            return false;
        }
        // The handlers are added only when the panel is created. Adding them on each refresh would
        // register them again and again.
        JQV_GUI_ADD_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchHoldBaseSelect,
                                   m_pBaseItem->getTouchButton(), gui::kEvent_TouchHold);
        JQV_GUI_ADD_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchBaseSelect, m_pBaseItem->getTouchButton(),
                                   gui::kEvent_TouchUpInside);
    }
    // If the base cannot be found the panel keeps its last item, while cost, marks and gauge below
    // are still brought up to date.
    if (const std::shared_ptr<ShallowItemInfo> pBase = findItem(m_baseUID)) {
        m_pBaseItem->setupItemInfo(*pBase, *calculator());
    }
    // The cost depends on the number of chosen materials. baseCost reads it back from the panel,
    // so that value is as recent as the last call of this method.
    m_pBaseItem->setupCost(static_cast<std::uint32_t>(m_selection.size()));
    m_pBaseItem->setSkillGrowVisible(itemBaseSkillGrowMark());
    m_pBaseItem->setExpBonusVisible(isItemBaseExpBonusMark());
    updateExpGauge();
    return true;
}

bool FusionGrowMaterialSelect::setupSelectCount()
{
    if (!m_pBoardList) {
        return false;
    }
    m_pSelectCount->setText(std::to_string(m_selection.size()));
    // Nine materials leave the automatic selection button usable, ten hold it; removing one
    // releases it again at the next refresh.
    holdButton(m_pBestSelect, m_selection.size() >= rules::kMaxMaterials);
    return true;
}

bool FusionGrowMaterialSelect::setupSelectLimit()
{
    if (m_pSelectLimit == nullptr) {
        return false;
    }
    m_pSelectLimit->setText(std::to_string(rules::kMaxMaterials));
    return true;
}

bool FusionGrowMaterialSelect::setupDecisionBtn()
{
    // The mark depends on the selection alone, so it can show or vanish while a request holds the
    // button for another reason.
    const bool meaningless = isSkillMaterialMeaningless();
    m_pMeaningless->setVisible(meaningless);
    // While a request is out the decision stays held whatever the selection.
    holdButton(m_pDecision, isWaiting() || meaningless || m_selection.empty());
    return true;
}

void FusionGrowMaterialSelect::updateDecision()
{
    setupDecisionBtn();
}

// Touch and colour change together, so a grey button is one that does not react. Passing false
// restores both.
void FusionGrowMaterialSelect::holdButton(gui::Button* pButton, bool held)
{
    pButton->setTouchEnabled(!held);
    pButton->setColor(held ? JQVColor::getColor("gray") : JQVColor::kDefaultColor);
}

// Without a panel the mode is dropped here and not kept for later.
void FusionGrowMaterialSelect::setupBaseViewMode(EquipmentBoardOneView::ViewMode mode)
{
    if (m_pBaseItem) {
        m_pBaseItem->setupViewMode(mode);
    }
}

// Zero until setupItemBase has created the panel.
std::uint32_t FusionGrowMaterialSelect::baseCost() const
{
    return m_pBaseItem ? m_pBaseItem->getCost() : 0;
}

bool FusionGrowMaterialSelect::isDepositOffered(uidItemUID /*uid*/) const
{
    return true;
}

// Visibility and touch are set part by part: the window, its layout, each tab, the tab bar and the
// list. goBack switches them off, createOrOpen and onEnter switch them on. The layout and the tab
// bar are used unchecked, so the window must have been initialised; the list may be missing.
void FusionGrowMaterialSelect::componentEnable(bool enabled)
{
    setVisible(enabled);
    m_pLayout->setVisible(enabled);
    m_pLayout->setTouchEnabled(enabled);
    for (const TabChoice& tab : m_tabs) {
        tab.pTab->setTouchEnabled(enabled);
    }
    m_pTabBar->setTouchEnabled(enabled);
    if (m_pBoardList) {
        m_pBoardList->setTouchEnabled(enabled);
    }
}

std::shared_ptr<FilterBase> FusionGrowMaterialSelect::getGrayScaleFilter() const
{
    return rules::grayScaleFilter(findItem(m_baseUID));
}

// Feeds the base panel and, in openGrowConfirm, the confirm window, so both show the same bits for
// the same selection.
int FusionGrowMaterialSelect::itemBaseSkillGrowMark() const
{
    return rules::skillGrowMark(m_pInventory.get(), m_baseUID, m_selection);
}

bool FusionGrowMaterialSelect::isItemBaseExpBonusMark() const
{
    return rules::isExpBonusMark(m_pInventory.get(), m_baseUID, m_selection);
}

// The sum is worked out anew from the whole selection, so a removed material needs no subtraction.
void FusionGrowMaterialSelect::updateExpGauge()
{
    if (m_pBaseItem) {
        m_pBaseItem->setupExpGauge(rules::addedExp(m_pInventory.get(), m_selection));
    }
}

bool FusionGrowMaterialSelect::isSkillMaterialMeaningless() const
{
    return rules::isSkillMaterialMeaningless(m_pInventory.get(), m_baseUID, m_selection);
}

// A tap toggles a material. The board's m_isSelected and the UID in m_selection have to change
// together, or the list would show another choice than the one that gets fused.
void FusionGrowMaterialSelect::onSelectBoardOne(engine::Ref* pObject)
{
    const std::shared_ptr<EquipmentBoardOne> pBoard = boardOf(pObject);
    // A fusion in flight takes no change of its materials.
    if (!pBoard || !pBoard->m_info || m_step == Step::Fusing) {
        return;
    }
    // A null filter means no item is grey. A grey item is turned away before the toggle, so a tap
    // can neither add it nor take it out.
    const std::shared_ptr<FilterBase> pGrey = getGrayScaleFilter();
    if (pGrey && !(*pGrey)(pBoard->m_info)) {
        return;
    }
    const uidItemUID uid = pBoard->getItemUID();
    const auto found = std::find(m_selection.begin(), m_selection.end(), uid);
    if (found != m_selection.end()) {
        m_selection.erase(found);
        // With ten chosen, a tap on one of them still lands in the first branch and leaves nine. A
        // tap on an eleventh item reaches the last branch and returns without a redraw, as nothing
        // changed.
        pBoard->m_isSelected = false;
    } else if (m_selection.size() < rules::kMaxMaterials) {
        pBoard->m_isSelected = true;
        m_selection.push_back(uid);
    } else {
        return;
    }
    afterSelectionChange();
}

// Fills the free places of the selection and keeps the materials already chosen. No pick is made
// while a fusion runs.
void FusionGrowMaterialSelect::onTouchBestSelect(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (!m_pInventory || !m_pBoardList || m_step == Step::Fusing) {
        return;
    }
    // Besides telling the player, this return keeps the unsigned subtraction for room below from
    // wrapping around.
    if (m_selection.size() >= rules::kMaxMaterials) {
        popUp(kFullKey);
        return;
    }
    const std::shared_ptr<ShallowItemInfo> pBase = findItem(m_baseUID);
    std::vector<std::shared_ptr<ShallowItemInfo>> candidates =
        rules::bestItemsSelect(m_pBoardList->getDisplayItems(), pBase, m_selection, *m_pSetting);
    if (candidates.empty()) {
        popUp(kNoCandidateKey);
        return;
    }
    // Sorting comes before the cut, so the limited places go to the first candidates in the
    // preferred order.
    rules::bestItemsSort(candidates, pBase);
    // With seven chosen and five candidates, room is three: the first three are appended and the
    // other two are left out.
    const std::size_t room = rules::kMaxMaterials - m_selection.size();
    for (std::size_t i = 0; i < candidates.size() && i < room; ++i) {
        m_selection.push_back(candidates[i]->uid);
    }
    setupItemList(0);
    // Each material enters the selection again through the tap rules.
    const std::vector<uidItemUID> replayed = std::move(m_selection);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly.
    m_selection.clear();
    for (const uidItemUID uid : replayed) {
        m_pBoardList->forceSelectBoard(uid);
    }
}

void FusionGrowMaterialSelect::onTouchHoldBestSelect(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    ItemAutoSelectOptionWindow::CreateParam param;
    param.type = ItemAutoSelectOptionWindow::kOptionWindowType_Other;
    param.current = m_pSetting->getAutoSelectOptionFlags();
    param.rarities = {kAutoSelectRarity0, kAutoSelectRarity2, kAutoSelectRarity4};
    param.callback = whileAlive(&FusionGrowMaterialSelect::onCloseItemAutoSelectOptionWindow);
    ItemAutoSelectOptionWindow::createOrOpen(param);
}

// The flags go into the list setting, which bestItemsSelect is given at the next automatic
// selection. Materials already chosen stay chosen.
void FusionGrowMaterialSelect::onCloseItemAutoSelectOptionWindow(
    const ItemAutoSelectOptionWindow::CloseParam& param)
{
    m_pSetting->setAutoSelectOptionFlags(param.flags);
}

void FusionGrowMaterialSelect::onTouchHoldBaseSelect(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    openDetail(m_baseUID);
}

// Choosing grow fusion in the detail window makes that item the new base. The call goes through
// createOrOpen, so if this window is the one found, it is reused and its selection is cleared.
void FusionGrowMaterialSelect::onDetailCommand(const EquipmentDetailWindow::Event& event)
{
    if (event.command == EquipmentDetailWindow::kCommand_GrowFusion) {
        createOrOpen(getLayoutRect(), event.itemUID, m_pInventory);
    }
}

// The base select is looked up once, and the shared pointer keeps it alive until its refresh after
// leaving. Without one, leaveForBaseSelect is told false and there is nothing to refresh.
void FusionGrowMaterialSelect::goBack()
{
    componentEnable(false);
    const std::shared_ptr<FusionGrowBaseSelect> pBaseSelect = openBaseSelect();
    leaveForBaseSelect(pBaseSelect != nullptr);
    if (pBaseSelect) {
        pBaseSelect->refresh();
    }
}

// Goes back when a base select is already open, so that no second one is created. Otherwise this
// window stays as it is and a new base select is created.
void FusionGrowMaterialSelect::onTouchBaseSelect(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    if (openBaseSelect()) {
        goBack();
        return;
    }
    gui::WindowManager::createWindow<FusionGrowBaseSelect>(nullptr, getLayoutRect());
}

void FusionGrowMaterialSelect::onEnter()
{
    FusionMaterialSelect::onEnter();
    componentEnable(true);
}

// Closes the windows that can stand open on top of this step: options, item detail, confirm and
// result.
void FusionGrowMaterialSelect::closeFlowWindows()
{
    gui::WindowManager::executeCloseWindow<ItemAutoSelectOptionWindow>();
    gui::WindowManager::executeCloseWindow<EquipmentDetailWindow>();
    gui::WindowManager::executeCloseWindow<FusionGrowConfirm>();
    gui::WindowManager::executeCloseWindow<FusionGrowResult>();
}

// The automatic selection button has two gestures: a tap picks materials, a hold opens its
// options. The base panel's handlers are not added here but in setupItemBase.
void FusionGrowMaterialSelect::addOwnEvents()
{
    JQV_GUI_ADD_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchDecision, m_pDecision,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchBestSelect, m_pBestSelect,
                               gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchHoldBestSelect, m_pBestSelect,
                               gui::kEvent_TouchHold);
}

void FusionGrowMaterialSelect::removeOwnEvents()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchDecision, m_pDecision,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchBestSelect, m_pBestSelect,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchHoldBestSelect, m_pBestSelect,
                                  gui::kEvent_TouchHold);
    // Counterpart to the handlers added in setupItemBase; the panel may never have been created.
    if (m_pBaseItem) {
        JQV_GUI_REMOVE_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchHoldBaseSelect,
                                      m_pBaseItem->getTouchButton(), gui::kEvent_TouchHold);
        JQV_GUI_REMOVE_EVENT_HANDLERS(FusionGrowMaterialSelect::onTouchBaseSelect,
                                      m_pBaseItem->getTouchButton(), gui::kEvent_TouchUpInside);
    }
}

// With a base select open nothing is sent here. Otherwise pending protections must get through
// before the window goes, so it reports itself busy until releaseClose.
void FusionGrowMaterialSelect::onClose()
{
    MenuContentWindow::onClose();
    if (openBaseSelect()) {
        return;
    }
    // The short circuit keeps a protection already under way from being sent twice. If
    // sendItemMultipleProtect returns false there is nothing to wait for and the close goes on.
    if (m_step == Step::Protecting || sendItemMultipleProtect()) {
        m_isCloseWaiting = true;
        setShutdownStatus(kShutdownBusy);
    }
}

// Confirming is not among these steps: there the player is being waited for, not an answer.
bool FusionGrowMaterialSelect::isWaiting() const
{
    return m_step == Step::Protecting || m_step == Step::Estimating || m_step == Step::Fusing;
}

void FusionGrowMaterialSelect::onTouchDecision(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // The write-back holds nothing: its answer only redraws the panel.
    if (m_step != Step::Idle && m_step != Step::WritingBack) {
        return;
    }
    // Leaves a running write-back behind, so the chain below starts from Idle in either case.
    m_step = Step::Idle;
    // Held before anything is sent, so a quick second tap cannot start the chain twice.
    holdButton(m_pDecision, true);
    // When protections are sent, onProtectionDone goes on with the estimate; when there are none,
    // the estimate goes out at once.
    if (!sendItemMultipleProtect()) {
        sendFusionEstimate();
    }
}

// The same answer ends two different waits: a close that was held back, which is now released, or
// a decision, which goes on to its estimate. A closing window must not start an estimate.
void FusionGrowMaterialSelect::onProtectionDone()
{
    if (m_isCloseWaiting) {
        releaseClose();
        return;
    }
    sendFusionEstimate();
}

void FusionGrowMaterialSelect::releaseClose()
{
    m_isCloseWaiting = false;
    setShutdownStatus(kShutdownReady);
}

// A failed protection must release a waiting close as well, or the window would stay busy.
void FusionGrowMaterialSelect::failProtection()
{
    FusionMaterialSelect::failProtection();
    if (m_isCloseWaiting) {
        releaseClose();
    }
}

void FusionGrowMaterialSelect::openConfirm()
{
    openGrowConfirm();
}

void FusionGrowMaterialSelect::openGrowConfirm()
{
    auto pParam = std::make_shared<FusionGrowConfirm::CreateParam>();
    pParam->rect = item::popup::getTargetRect();
    pParam->inventory = m_pInventory;
    pParam->baseUID = m_baseUID;
    pParam->materials = m_selection;
    pParam->calculator = m_pCalculator;
    pParam->skillGrowBits = itemBaseSkillGrowMark();
    pParam->expBonus = isItemBaseExpBonusMark();
    pParam->viewMode = m_pSetting->getVecMode().viewMode;
    // The handlers are member functions of this class called through the owner, so the owner has
    // to be this very window for the casts to hold.
    pParam->owner = this;
    pParam->onConfirm = static_cast<FusionGrowConfirm::Handler>(&FusionGrowMaterialSelect::onTouchConfirmYes);
    pParam->onClose = static_cast<FusionGrowConfirm::Handler>(&FusionGrowMaterialSelect::onTouchConfirmNo);
    FusionGrowConfirm::createOrOpen(pParam);
}

// Also the confirm window's close handler. During a fusion it must not touch the step, since
// setting Idle would let new taps in while the answer is still awaited. Only Confirming falls back
// to Idle; other steps stay.
void FusionGrowMaterialSelect::onTouchConfirmNo()
{
    if (m_step == Step::Fusing) {
        return;
    }
    if (m_step == Step::Confirming) {
        m_step = Step::Idle;
    }
    setupDecisionBtn();
}

// Only an answer given in the Confirming step with materials chosen starts the fusion; a late or
// repeated call is ignored.
void FusionGrowMaterialSelect::onTouchConfirmYes()
{
    if (m_selection.empty() || m_step != Step::Confirming) {
        return;
    }
    holdButton(m_pDecision, true);
    confirmFusion();
}

void FusionGrowMaterialSelect::onTouchConfirmRarity(int action)
{
    onRarityWarningAnswer(action);
}

void FusionGrowMaterialSelect::reenableConfirm()
{
    if (const auto pConfirm = gui::WindowManager::searchWindow<FusionGrowConfirm>()) {
        pConfirm->btnEnabled(true);
    }
}

void FusionGrowMaterialSelect::closeConfirm()
{
    closeGrowConfirm();
}

void FusionGrowMaterialSelect::closeGrowConfirm()
{
    const auto pConfirm = gui::WindowManager::searchWindow<FusionGrowConfirm>();
    if (pConfirm && pConfirm->isVisible()) {
        pConfirm->closeUI();
    }
}

void FusionGrowMaterialSelect::openResult(const Fusion_Response& answer)
{
    openGrowResult(answer);
}

void FusionGrowMaterialSelect::openGrowResult(const Fusion_Response& answer)
{
    const auto& items = answer.items.get();
    if (items.empty()) {
        log::push(log::Fusion, log::Warning, "FusionGrowMaterialSelect: a fusion answer without an item");
        return;
    }
    // Only the first item of the answer is read, and it has to be the base. If the UID differs,
    // for instance because another base has been set since, no result is shown.
    const ItemOne after = item::NetworkClient::toItemOne(items.front());
    if (after.getItemUID() != m_baseUID) {
        return;
    }
    auto pParam = std::make_shared<FusionGrowResult::CreateParamNormal>();
    pParam->rectangle = item::popup::getTargetRect();
    // Without a kept state from before the fusion, the parameter's own initial value stands in.
    if (const FusionItemOne* pBefore = getBeforeItem()) {
        pParam->before = *pBefore;
    }
    pParam->after = FusionItemOne(after);
    pParam->iconInfo = EquipmentIconInfo(EquipmentIconInfo::kSexMyself, after);
    pParam->closeCallback = whileAlive(&FusionGrowMaterialSelect::onTouchResultOK);
    gui::WindowManager::createWindow<FusionGrowResult>(
        nullptr, std::shared_ptr<const FusionGrowResult::CreateParam>(std::move(pParam)));
}

// Runs when the result closes. The selection is emptied together with the rebuild, so the UIDs of
// the fused materials do not linger in it.
void FusionGrowMaterialSelect::onTouchResultOK()
{
    clearSelectionAndRebuild();
}

} // namespace jqv
