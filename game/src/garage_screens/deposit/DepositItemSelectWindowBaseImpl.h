/*
 * Runs the deposit selection screen: the player marks inventory items, by hand or automatically,
 * and Decide passes them to the garage's deposit list. GarageItemsContainSelected keeps stored and
 * selected counts per garage key, and the selection filter asks it whether one more item would
 * fit. A changed selection recounts these numbers and greys the unselected boards anew, as each
 * pick can use up room for others. Garage notices update the stored counts and the garage labels,
 * while inventory notices set a flag that update turns into one redraw. Callbacks reach the window
 * through m_pAlive, except the deposit list's, which holds a reference.
 */
#pragma once

// The definitions of DepositItemSelectWindowBase; only the two windows' own sources include them.
#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "garage/GarageLimits.h"
#include "garage/gui/GarageSelectedItemListWindow.h"
#include "garage_screens/deposit/DepositItemSelectWindowBase.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "hud/NotifyWindow.h"
#include "item/FilterEquipment.h"
#include "item/FilterLogical.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/ShallowItemInfo.h"
#include "item/equipment/board/EquipmentBoardList.h"
#include "item/equipment/board/EquipmentBoardOne.h"
#include "item_change/ItemAutoSelectOptionWindow.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Sequence.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace jqv::garage {

namespace deposit {

inline std::string countText(std::uint64_t count)
{
    // 24 bytes are ample: %u prints at most ten digits for a 32-bit unsigned, plus the terminator.
    char text[24];
    std::snprintf(text, sizeof(text), "%u", static_cast<unsigned>(count));
    return text;
}

inline std::uint32_t addSaturated(std::uint32_t left, std::uint32_t right)
{
    // Compares before adding, because the sum itself would wrap. With left at 4294967295 and right
    // at 1, the test 1 > 0 holds and the maximum is returned instead of 0.
    return right > std::numeric_limits<std::uint32_t>::max() - left
               ? std::numeric_limits<std::uint32_t>::max()
               : left + right;
}

// The setting's value, never negative and never above what one move request carries.
inline std::uint32_t selectableMaxOf(int setting)
{
    // Both bounds and the value are long long so that a negative setting is compared as negative:
    // -5 becomes 0 rather than a huge unsigned number.
    return static_cast<std::uint32_t>(
        std::clamp<long long>(setting, 0, static_cast<long long>(kMaxMoveEntries)));
}

} // namespace deposit

// GarageItemsContainSelected

template <class Traits>
DepositItemSelectWindowBase<Traits>::GarageItemsContainSelected::GarageItemsContainSelected()
{
    // Takes the starting counts before subscribing; from then on the notices keep them current.
    // Kinds with nothing stored get an entry but do not raise the distinct count.
    for (const auto& [key, stored] : Traits::storedCounts()) {
        m_counts[key].stored = stored;
        m_distinctCount += stored > 0 ? 1 : 0;
    }
    Traits::garage().addEventHandler(this);
}

template <class Traits>
DepositItemSelectWindowBase<Traits>::GarageItemsContainSelected::~GarageItemsContainSelected()
{
    // The garage was given a raw pointer to this object, so it must be withdrawn before the object
    // goes.
    Traits::garage().removeEventHandler(this);
}

template <class Traits>
void DepositItemSelectWindowBase<Traits>::GarageItemsContainSelected::onGarageItemAdded(const Item& item)
{
    // The notice carries the full entry, so the stored count is replaced, not increased; receiving
    // the same notice twice changes nothing.
    setStored(Traits::keyOf(item), Traits::storedCount(item));
}

template <class Traits>
void DepositItemSelectWindowBase<Traits>::GarageItemsContainSelected::onGarageItemModified(const Item& item)
{
    setStored(Traits::keyOf(item), Traits::storedCount(item));
}

template <class Traits>
void DepositItemSelectWindowBase<Traits>::GarageItemsContainSelected::onGarageItemRemoved(const Item& item)
{
    // The entry stays in the map with 0 stored, so pieces of that key which are still selected
    // keep the kind counted.
    setStored(Traits::keyOf(item), 0);
}

template <class Traits>
void DepositItemSelectWindowBase<Traits>::GarageItemsContainSelected::setStored(const Key& key,
                                                                                std::uint32_t stored)
{
    CountInfo& info = m_counts[key];
    // The sum is taken before and after the change so that settleDistinct sees whether the kind
    // appeared or vanished. A key with 0 stored and 1 selected that becomes 1 stored goes from 1
    // to 2, and the distinct count rightly stays.
    const std::uint32_t before = deposit::addSaturated(info.stored, info.selected);
    info.stored = stored;
    settleDistinct(before, deposit::addSaturated(info.stored, info.selected));
}

template <class Traits> void DepositItemSelectWindowBase<Traits>::GarageItemsContainSelected::clearSelected()
{
    for (auto& entry : m_counts) {
        entry.second.selected = 0;
    }
    // With no selection left the distinct count equals the garage's own number of kinds, so it is
    // taken from there instead of being counted down entry by entry.
    m_distinctCount = Traits::garage().getUniqueItemCount();
}

template <class Traits>
void DepositItemSelectWindowBase<Traits>::GarageItemsContainSelected::addSelected(const Key& key)
{
    auto found = m_counts.find(key);
    if (found == m_counts.end()) {
        // A key seen for the first time starts with what the garage stores of it, so that its
        // capacity check does not begin at zero by mistake.
        found = m_counts.emplace(key, CountInfo{Traits::storedCountOf(key), 0}).first;
    }
    CountInfo& info = found->second;
    const std::uint32_t before = deposit::addSaturated(info.stored, info.selected);
    info.selected = deposit::addSaturated(info.selected, 1);
    // The first selected piece of a kind not in the garage goes from 0 to 1 and uses up one kind;
    // the second goes from 1 to 2 and does not.
    settleDistinct(before, deposit::addSaturated(info.stored, info.selected));
}

template <class Traits>
std::uint32_t DepositItemSelectWindowBase<Traits>::GarageItemsContainSelected::sumOf(const Key& key) const
{
    // Uses find, since operator[] would add an entry for each key merely asked about and cannot be
    // called in a const method.
    const auto found = m_counts.find(key);
    return found == m_counts.end() ? 0 : deposit::addSaturated(found->second.stored, found->second.selected);
}

template <class Traits>
void DepositItemSelectWindowBase<Traits>::GarageItemsContainSelected::settleDistinct(std::uint32_t before,
                                                                                     std::uint32_t after)
{
    // Only a crossing between zero and non-zero matters, whichever of the two counts caused it.
    if (before == 0 && after > 0) {
        ++m_distinctCount;
    } else if (before > 0 && after == 0 && m_distinctCount > 0) {
        --m_distinctCount;
    }
}

// The window

template <class Traits> DepositItemSelectWindowBase<Traits>::~DepositItemSelectWindowBase()
{
    // Null when init failed before listenToGarage.
    if (m_pGarageListener) {
        Traits::garage().removeEventHandler(m_pGarageListener.get());
    }
}

template <class Traits> bool DepositItemSelectWindowBase<Traits>::init(const engine::Rect& rect)
{
    // These values go to ItemListWindow::init, which has to succeed before the layout is loaded.
    OpenInfo info;
    info.calculator = std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>();
    info.storageCategory = static_cast<LocalStorageUserDataCategory>(5);
    info.settingKey = Traits::kSettingName;
    info.canReleaseOption = true;
    info.listSettingFlags = ItemAutoSelectOptionFlags(kDefaultAutoSelectFlags);
    if (!ItemListWindow::init(rect, info)) {
        return false;
    }
    addAttribute(gui::kWindowAttribute_MenuContent | gui::kWindowAttribute_FeaturePage |
                 gui::kWindowAttribute_ShowFrontHud);
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(Traits::kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Garage, log::Error, Traits::kLoadFailure, Traits::kLayoutFile);
        return false;
    }
    // Must succeed before any counter is drawn or button switched, as those methods do not check
    // the pointers.
    if (!fetchComponents()) {
        log::push(log::Garage, log::Error, "%s", Traits::kComponentFailure);
        return false;
    }
    // Read before setupSelection, which copies it into the selection setting.
    m_selectableMaxCount =
        deposit::selectableMaxOf(LocalizeText::get("garage_settings", Traits::kSelectableMaxKey).int_value());
    replaceRideContentComponent(m_pRoot.get());
    // Created before the filter is installed: without the counts isSelectableByCapacity turns down
    // each item.
    m_pCounts = std::make_shared<GarageItemsContainSelected>();
    setupSelection();
    setDetailButtons(kDetailButtonFlags);
    startItemBoxEventHandling({ITEM_BOX_TYPE_INVENTORY});
    listenToGarage();
    getBoardList()->m_isGarageStockMode = Traits::kShowsStockCount;
    updateSelectedItemCountView();
    updateHaveItemCountView();
    updateGarageItemCountView();
    // Comes after the filter, the counts and the listeners are in place, so the first list is
    // built under the final rules.
    refresh();
    startAnimation();
    return true;
}

// The pointers are borrowed from the tree that m_pRoot holds. A single missing part makes init
// fail.
template <class Traits> bool DepositItemSelectWindowBase<Traits>::fetchComponents()
{
    const gui::Component& root = *m_pRoot;
    m_pButtonAutoSelect = root.findChildComponentByName<gui::Button>("buttonAutoSelect");
    m_pButtonDecision = root.findChildComponentByName<gui::Button>("buttonDecision");
    m_pImageItemsInfo = root.findChildComponentByName<gui::Image>("imageItemsInfo");
    m_pLabelSelectItemCount = root.findChildComponentByName<gui::LabelTTF>("labelSelectItemCount");
    m_pLabelHaveItemCount = root.findChildComponentByName<gui::LabelTTF>("labelHaveItemCount");
    m_pLabelHaveItemMaxCount = root.findChildComponentByName<gui::LabelTTF>("labelHaveItemMaxCount");
    m_pLabelGarageItemCount = root.findChildComponentByName<gui::LabelTTF>("labelGarageItemCount");
    m_pLabelGarageItemMaxCount = root.findChildComponentByName<gui::LabelTTF>("labelGarageItemMaxCount");
    return m_pButtonAutoSelect && m_pButtonDecision && m_pImageItemsInfo && m_pLabelSelectItemCount &&
           m_pLabelHaveItemCount && m_pLabelHaveItemMaxCount && m_pLabelGarageItemCount &&
           m_pLabelGarageItemMaxCount;
}

template <class Traits> void DepositItemSelectWindowBase<Traits>::setupSelection()
{
    // The filter outlives no window: it reaches the window through the alive pointer.
    const std::weak_ptr<DepositItemSelectWindowBase*> pAlive = m_pAlive;
    auto pCapacity =
        std::make_shared<FilterByFunction>([pAlive](const std::shared_ptr<ShallowItemInfo>& pInfo) {
            // The lock fails once the window and its m_pAlive are gone, and the item is then
            // refused.
            const auto pWindow = pAlive.lock();
            return pWindow && pInfo && (*pWindow)->isSelectableByCapacity(*pInfo);
        });
    SettingForSelect setting;
    setting.isEnabled = true;
    // An item must pass both parts: the garage's own deposit filter and the room check of this
    // window.
    setting.selectableFilter = std::make_shared<FilterLogicalAnd>(
        std::make_shared<typename Traits::DepositFilter>(), std::move(pCapacity));
    setting.maxCount = static_cast<int>(m_selectableMaxCount);
    setting.onChanged = [pAlive] {
        if (const auto pWindow = pAlive.lock()) {
            (*pWindow)->onChangeSelectedItem();
        }
    };
    setSettingForSelect(setting);
}

template <class Traits> void DepositItemSelectWindowBase<Traits>::listenToGarage()
{
    m_pGarageListener = std::make_shared<typename Traits::HandlerImpl>();
    const std::weak_ptr<DepositItemSelectWindowBase*> pAlive = m_pAlive;
    const auto onItem = [pAlive](const Item& item) {
        if (const auto pWindow = pAlive.lock()) {
            (*pWindow)->onChangeGarageItem(item);
        }
    };
    // Modified entries are left out because the garage labels show the number of kinds, which a
    // change within an entry does not alter. GarageItemsContainSelected follows modifications on
    // its own.
    m_pGarageListener->onAdded = onItem;
    m_pGarageListener->onRemoved = onItem;
    Traits::garage().addEventHandler(m_pGarageListener.get());
}

template <class Traits>
bool DepositItemSelectWindowBase<Traits>::isSelectableByCapacity(const ShallowItemInfo& info) const
{
    if (getSelectedItems().size() >= m_selectableMaxCount || !m_pCounts) {
        return false;
    }
    const std::uint32_t sum = m_pCounts->sumOf(Traits::keyOf(info));
    // A kind already stored or selected is limited by pieces, a new one by kinds. With a same-item
    // capacity of 10, 7 stored and 3 selected give 10 and the next is refused. With 100 of 100
    // kinds in use a new kind is refused, while a known one with 9 pieces still fits.
    if (sum > 0) {
        return sum < Traits::garage().getSameItemCapacity();
    }
    return m_pCounts->getDistinctCount() < Traits::garage().getUniqueItemCapacity();
}

template <class Traits> void DepositItemSelectWindowBase<Traits>::onEnter()
{
    ItemListWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(DepositItemSelectWindowBase::onSelectButtonAutoSelect, m_pButtonAutoSelect,
                               gui::kEvent_TouchUpInside);
    // The same button serves two gestures: a tap selects automatically, a hold opens the options.
    JQV_GUI_ADD_EVENT_HANDLERS(DepositItemSelectWindowBase::onHoldButtonAutoSelect, m_pButtonAutoSelect,
                               gui::kEvent_TouchHold);
    JQV_GUI_ADD_EVENT_HANDLERS(DepositItemSelectWindowBase::onSelectButtonDecision, m_pButtonDecision,
                               gui::kEvent_TouchUpInside);
    scheduleUpdate();
}

template <class Traits> void DepositItemSelectWindowBase<Traits>::onExit()
{
    unscheduleUpdate();
    JQV_GUI_REMOVE_EVENT_HANDLERS(DepositItemSelectWindowBase::onSelectButtonAutoSelect, m_pButtonAutoSelect,
                                  gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(DepositItemSelectWindowBase::onHoldButtonAutoSelect, m_pButtonAutoSelect,
                                  gui::kEvent_TouchHold);
    JQV_GUI_REMOVE_EVENT_HANDLERS(DepositItemSelectWindowBase::onSelectButtonDecision, m_pButtonDecision,
                                  gui::kEvent_TouchUpInside);
    // Leaving the screen also closes the option window if this window opened it. The flag is
    // cleared first, so it no longer reads as open while the close runs.
    if (m_isOptionWindowOpen) {
        m_isOptionWindowOpen = false;
        gui::WindowManager::executeCloseWindow<ItemAutoSelectOptionWindow>();
    }
    ItemListWindow::onExit();
}

template <class Traits> void DepositItemSelectWindowBase<Traits>::update(float dt)
{
    ItemListWindow::update(dt);
    if (m_isInventoryChanged) {
        // However many inventory notices arrived since the last frame, the labels are redrawn
        // once.
        m_isInventoryChanged = false;
        updateHaveItemCountView();
    }
}

template <class Traits> void DepositItemSelectWindowBase<Traits>::setOperationEnable(bool enabled)
{
    ItemListWindow::setOperationEnable(enabled);
    // Uses the buttons unchecked, so it may run only after fetchComponents has succeeded.
    for (gui::Button* pButton : {m_pButtonAutoSelect, m_pButtonDecision}) {
        pButton->setEnabled(enabled);
        pButton->setTouchEnabled(enabled);
    }
}

template <class Traits> engine::FiniteTimeAction* DepositItemSelectWindowBase<Traits>::createAnimationAction()
{
    return engine::Sequence::create(
        {ItemListWindow::createAnimationAction(),
         createPopUpAction({m_pButtonAutoSelect, m_pButtonDecision, m_pImageItemsInfo})});
}

template <class Traits> void DepositItemSelectWindowBase<Traits>::refresh()
{
    // Selection changes reported while the list is rebuilt still update the counter, but they skip
    // the recount and the regreying, which would otherwise run on a list in the middle of its
    // refresh.
    m_isRecountSuppressed = true;
    if (m_pCounts) {
        m_pCounts->clearSelected();
    }
    ItemListWindow::refresh();
    m_isRecountSuppressed = false;
}

template <class Traits> void DepositItemSelectWindowBase<Traits>::onCompleteItemProtect(bool success)
{
    ItemListWindow::onCompleteItemProtect(success);
    // Second half of Decide when protection had to be requested first. On failure the player stays
    // on this screen with the deposit list unopened.
    if (success) {
        openSelectedItemListWindow();
    }
}

template <class Traits>
void DepositItemSelectWindowBase<Traits>::onItemAdded(ItemBox& /*box*/,
                                                      const std::vector<uidItemUID>& /*uids*/)
{
    onChangeInventoryItem();
}

template <class Traits>
void DepositItemSelectWindowBase<Traits>::onItemRemoved(ItemBox& /*box*/,
                                                        const std::vector<uidItemUID>& /*uids*/)
{
    onChangeInventoryItem();
}

template <class Traits>
void DepositItemSelectWindowBase<Traits>::onBoxCapacityExtended(ItemBox& /*box*/, unsigned /*capacity*/)
{
    onChangeInventoryItem();
}

template <class Traits> void DepositItemSelectWindowBase<Traits>::onChangeInventoryItem()
{
    // Just marks the change; the labels are read afresh in update, so a batch of notices costs one
    // redraw.
    m_isInventoryChanged = true;
}

template <class Traits> void DepositItemSelectWindowBase<Traits>::onChangeSelectedItem()
{
    // Done before the check below, so the counter and buttons follow the selection even during a
    // refresh.
    updateSelectedItemCountView();
    if (m_isRecountSuppressed || !m_pCounts) {
        return;
    }
    // The recount has to come before the regreying, because the capacity filter reads the new
    // counts.
    countSelection();
    regreyUnselected();
}

template <class Traits> void DepositItemSelectWindowBase<Traits>::countSelection()
{
    // Counting from scratch covers deselection too, with no need for a method that subtracts.
    // Without the reset, items selected earlier would be counted again on each change.
    m_pCounts->clearSelected();
    for (const auto& entry : getSelectedItems()) {
        if (entry.second.item) {
            m_pCounts->addSelected(Traits::keyOf(*entry.second.item));
        }
    }
}

template <class Traits> void DepositItemSelectWindowBase<Traits>::regreyUnselected()
{
    EquipmentBoardList* pBoardList = getBoardList();
    std::vector<uidItemUID> unselected;
    for (const std::shared_ptr<ShallowItemInfo>& pInfo : pBoardList->getDisplayItems()) {
        // Selected items are left out. The others may have gained or lost their place with the
        // last pick, for example when it took the final free kind.
        if (pInfo && getSelectedItems().count(pInfo->uid) == 0) {
            unselected.push_back(pInfo->uid);
        }
    }
    pBoardList->setGrayScaled(unselected);
    pBoardList->refresh(unselected);
}

template <class Traits> void DepositItemSelectWindowBase<Traits>::onChangeGarageItem(const Item& /*item*/)
{
    updateGarageItemCountView();
}

template <class Traits> void DepositItemSelectWindowBase<Traits>::updateSelectedItemCountView()
{
    const std::size_t selected = getSelectedItems().size();
    m_pLabelSelectItemCount->setText(deposit::countText(selected));
    m_pButtonDecision->setEnabled(selected > 0);
    // Automatic selection has nothing to add once the maximum is reached. With a maximum of 0 the
    // button is off from the start, as 0 selected already equals it.
    m_pButtonAutoSelect->setEnabled(selected != m_selectableMaxCount);
}

template <class Traits> void DepositItemSelectWindowBase<Traits>::updateHaveItemCountView()
{
    // Without a box manager or an inventory box both labels show 0.
    const ItemBox* pBox =
        ItemBoxManager::isInitialized() ? ItemBoxManager::getItemBox(ITEM_BOX_TYPE_INVENTORY) : nullptr;
    m_pLabelHaveItemCount->setText(deposit::countText(pBox ? pBox->getItemCount() : 0));
    m_pLabelHaveItemMaxCount->setText(deposit::countText(pBox ? pBox->getCapacity() : 0));
}

template <class Traits> void DepositItemSelectWindowBase<Traits>::updateGarageItemCountView()
{
    // Counts kinds, not pieces: a kind with five pieces stored adds 1.
    m_pLabelGarageItemCount->setText(deposit::countText(Traits::garage().getUniqueItemCount()));
    m_pLabelGarageItemMaxCount->setText(deposit::countText(Traits::garage().getUniqueItemCapacity()));
}

template <class Traits>
void DepositItemSelectWindowBase<Traits>::onSelectButtonAutoSelect(gui::Component* /*pSender*/,
                                                                   gui::EventArgs* /*pArgs*/)
{
    const std::shared_ptr<EquipmentBoardListSetting>& pSetting = getSetting();
    const std::shared_ptr<GarageItemsContainSelected> pCounts = m_pCounts;
    // The first function picks the candidates, the second counts an item as selected at once,
    // without waiting for the recount in onChangeSelectedItem. With a same-item capacity of 10 and
    // 8 stored, two counted pieces bring the sum to 10 and the capacity check refuses a third.
    const bool selected = selectItem(
        [pSetting](const std::shared_ptr<ShallowItemInfo>& pInfo) {
            return pInfo && pSetting && Traits::isAutoSelectable(pInfo, *pSetting);
        },
        [pCounts](const std::shared_ptr<ShallowItemInfo>& pInfo) {
            pCounts->addSelected(Traits::keyOf(*pInfo));
        });
    // Tells the player that no item could be selected instead of leaving the tap without effect.
    if (!selected) {
        NotifyWindow::Parameter parameter;
        parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
        parameter.buttonType = NotifyWindow::kButtonType_None;
        NotifyWindow::PopUpMessage(LocalizeText::get("garage_texts", Traits::kWarningKey).string_value(),
                                   parameter, nullptr);
    }
}

template <class Traits>
void DepositItemSelectWindowBase<Traits>::onHoldButtonAutoSelect(gui::Component* /*pSender*/,
                                                                 gui::EventArgs* /*pArgs*/)
{
    ItemAutoSelectOptionWindow::CreateParam param;
    param.type = ItemAutoSelectOptionWindow::kOptionWindowType_Setting;
    param.current = getSetting()->getAutoSelectOptionFlags();
    param.rarities = {kAutoSelectRarity3, kAutoSelectRarity5, kAutoSelectRarity7, kAutoSelectRarity9};
    const std::weak_ptr<DepositItemSelectWindowBase*> pAlive = m_pAlive;
    // The answer may come after this window is gone; the weak pointer then drops it.
    param.callback = [pAlive](const ItemAutoSelectOptionWindow::CloseParam& closed) {
        if (const auto pWindow = pAlive.lock()) {
            (*pWindow)->onCloseItemAutoSelectOptionWindow(closed.flags.value());
        }
    };
    // Remembered so that onExit knows there is a window to close.
    m_isOptionWindowOpen = true;
    ItemAutoSelectOptionWindow::createOrOpen(param);
}

template <class Traits>
void DepositItemSelectWindowBase<Traits>::onCloseItemAutoSelectOptionWindow(std::int32_t flags)
{
    m_isOptionWindowOpen = false;
    // Stored in the list setting, where the next automatic selection reads the rarities it covers.
    getSetting()->setAutoSelectOptionFlags(ItemAutoSelectOptionFlags(flags));
}

template <class Traits>
void DepositItemSelectWindowBase<Traits>::onSelectButtonDecision(gui::Component* /*pSender*/,
                                                                 gui::EventArgs* /*pArgs*/)
{
    // When a protect request is under way the list must wait: onCompleteItemProtect opens it after
    // success. With nothing to request it opens right away.
    if (!requestItemProtect()) {
        openSelectedItemListWindow();
    }
}

template <class Traits> void DepositItemSelectWindowBase<Traits>::openSelectedItemListWindow()
{
    EquipmentBoardList* pBoardList = getBoardList();
    // Checked here as well because the protect path arrives later, when the selection may have
    // become empty.
    if (getSelectedItems().empty() || pBoardList == nullptr) {
        return;
    }
    using ListWindow = typename Traits::SelectedListWindow;
    auto pOpenInfo = std::make_shared<typename ListWindow::OpenInfoDeposit>();
    pOpenInfo->iconsTouchable = true;
    // Walks the boards rather than the selection map, so the deposit list receives the items in
    // the order of the boards. Boards without info or without a full item are passed over.
    for (const std::shared_ptr<EquipmentBoardOne>& pBoard : pBoardList->getBoards()) {
        if (pBoard && pBoard->m_isSelected && pBoard->m_info) {
            if (std::shared_ptr<ItemOne> pItem = pBoard->m_info->getItemOne()) {
                pOpenInfo->items.push_back(std::move(pItem));
            }
        }
    }
    pOpenInfo->pEvent = std::make_shared<typename ListWindow::Event>();
    // Unlike the weak pointers elsewhere, this reference keeps the window alive for as long as the
    // event holds the callback, so the result always finds its receiver.
    engine::RefPtr<DepositItemSelectWindowBase> pKept(this);
    pOpenInfo->pEvent->callback = [pKept](const std::shared_ptr<typename ListWindow::Event>& pEvent) {
        pKept->onCloseSelectedItemListWindow(pEvent ? static_cast<int>(pEvent->resultState) : 0);
    };
    gui::WindowManager::createWindow<ListWindow>(nullptr, getLayoutRect(), pOpenInfo);
    // Operation stays off while the deposit list is open; onCloseSelectedItemListWindow turns it
    // on again.
    setOperationEnable(false);
}

template <class Traits>
void DepositItemSelectWindowBase<Traits>::onCloseSelectedItemListWindow(int resultState)
{
    setOperationEnable(true);
    // The list is rebuilt and the counts reset only after a finished deposit; any other result
    // keeps the selection for another try.
    if (resultState == GarageSelectedItemListWindow::kDone) {
        refresh();
    }
}

} // namespace jqv::garage
