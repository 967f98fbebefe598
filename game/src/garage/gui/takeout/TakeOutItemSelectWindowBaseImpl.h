/*
 * Runs the take-out selection screen for a garage described by `Traits`: the player marks stored
 * items with a count and passes them on to a list for confirmation. init loads the layout, reads
 * the limit and subscribes to the garage copy and the inventory box; the destructor unsubscribes.
 * Taps on boards change the selection kept by ListWindow, and onChangedSelectedItem redraws the
 * counter and the greyed boards from it. The room left is the smaller of the configured maximum
 * and the free inventory space, less what is selected.
 */
#pragma once

// The definitions of TakeOutItemSelectWindowBase; only the two take-out windows' sources include them.
#include "base/logging/Log.h"
#include "garage/GarageLimits.h"
#include "garage/gui/takeout/TakeOutItemSelectWindowBase.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "item/ItemBox.h"
#include "item/ItemBoxManager.h"
#include "system/localize/LocalizeText.h"

#include "engine/actions/Sequence.h"

#include <algorithm>
#include <string>

namespace jqv::garage {

namespace takeout {

inline void showNumber(gui::LabelTTF* pLabel, std::uint64_t number)
{
    pLabel->setText(std::to_string(number));
}

} // namespace takeout

template <class Traits> TakeOutItemSelectWindowBase<Traits>::~TakeOutItemSelectWindowBase()
{
    // The handler is null when init stopped before creating it. Its lambda captures a raw `this`,
    // so a garage copy that outlives the window must let go of it here.
    if (m_pGarageHandler) {
        if (auto* pCopy = Traits::copy()) {
            pCopy->removeEventHandler(m_pGarageHandler.get());
        }
    }
    // The box is looked up again instead of being remembered from init, because the manager may
    // already be gone when the window dies.
    if (m_pInventoryHandler && ItemBoxManager::isInitialized()) {
        if (ItemBox* pBox = ItemBoxManager::getItemBox(kInventoryBox)) {
            pBox->removeEventHandler(m_pInventoryHandler.get());
        }
    }
}

template <class Traits> bool TakeOutItemSelectWindowBase<Traits>::init(const engine::Rect& rect)
{
    if (!ListWindow::init(rect)) {
        return false;
    }
    this->setAttributes(this->getAttributes() | gui::kWindowAttribute_MenuContent |
                        gui::kWindowAttribute_FeaturePage | gui::kWindowAttribute_ShowFrontHud);
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(Traits::kLayoutFile);
    if (!m_pLayout) {
        log::push(log::Garage, log::Error, Traits::kLoadFailure, Traits::kLayoutFile);
        return false;
    }
    // Has to pass before the steps below, since the update methods use the labels and the button
    // without null checks.
    if (!fetchComponents(*m_pLayout)) {
        log::push(log::Garage, log::Error, "%s", Traits::kComponentFailure);
        return false;
    }
    m_selectableMaxCount = readSelectableMaxCount();
    this->replaceRideContentComponent(m_pLayout.get());
    m_pGarageHandler = Traits::makeGarageHandler([this] { updateGarageItemCountView(); });
    if (auto* pCopy = Traits::copy()) {
        pCopy->addEventHandler(m_pGarageHandler.get());
    }
    m_pInventoryHandler = std::make_unique<ItemBoxEventHandlerImpl>([this] { onChangeInventoryItem(); });
    if (ItemBoxManager::isInitialized()) {
        if (ItemBox* pBox = ItemBoxManager::getItemBox(kInventoryBox)) {
            pBox->addEventHandler(m_pInventoryHandler.get());
        }
    }
    // The filter captures `this`, so it judges by the selection and room at the time of the call,
    // not by a snapshot from init.
    this->getBoardList()->setGrayScaleFilter(
        Traits::makeKeyFilter([this](const Key& id) { return keepsInColour(id); }));
    // The selectable count comes first because keepsInColour depends on it through
    // getRemainingRoom; the boards drawn by refresh would otherwise be judged with no room.
    updateSelectableItemCount();
    updateSelectedItemCountView();
    updateGarageItemCountView();
    updateHaveItemCountView();
    this->refresh();
    this->startAnimation();
    return true;
}

// Fills raw pointers into the tree held by m_pLayout. One missing part fails the whole lookup.
template <class Traits>
bool TakeOutItemSelectWindowBase<Traits>::fetchComponents(const gui::Component& layout)
{
    m_pButtonDecision = layout.findChildComponentByName<gui::Button>("buttonDecision");
    m_pImageItemsInfo = layout.findChildComponentByName<gui::Image>("imageItemsInfo");
    m_pLabelSelectItemCount = layout.findChildComponentByName<gui::LabelTTF>("labelSelectItemCount");
    m_pLabelHaveItemCount = layout.findChildComponentByName<gui::LabelTTF>("labelHaveItemCount");
    m_pLabelHaveItemMaxCount = layout.findChildComponentByName<gui::LabelTTF>("labelHaveItemMaxCount");
    m_pLabelGarageItemCount = layout.findChildComponentByName<gui::LabelTTF>("labelGarageItemCount");
    m_pLabelGarageItemMaxCount = layout.findChildComponentByName<gui::LabelTTF>("labelGarageItemMaxCount");
    return m_pButtonDecision && m_pImageItemsInfo && m_pLabelSelectItemCount && m_pLabelHaveItemCount &&
           m_pLabelHaveItemMaxCount && m_pLabelGarageItemCount && m_pLabelGarageItemMaxCount;
}

template <class Traits> unsigned TakeOutItemSelectWindowBase<Traits>::readSelectableMaxCount()
{
    // One request carries at most kMaxMoveEntries; a larger setting would allow a selection that
    // can never be sent. A missing, negative or non-numeric setting allows nothing.
    const double setting = LocalizeText::get("garage_settings", Traits::kMaxCountKey).number_value();
    // The negated comparison also catches NaN, which a plain `setting <= 0.0` would let through.
    if (!(setting > 0.0)) {
        return 0;
    }
    // The clamp comes before the cast because converting a double too large for unsigned is
    // undefined. A fraction is dropped, so 0.5 passes the check above but still gives 0.
    return static_cast<unsigned>(std::min(setting, static_cast<double>(kMaxMoveEntries)));
}

template <class Traits> void TakeOutItemSelectWindowBase<Traits>::onEnter()
{
    ListWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(TakeOutItemSelectWindowBase::onSelectButtonDecision, m_pButtonDecision,
                               gui::kEvent_TouchUpInside);
    this->scheduleUpdate();
}

template <class Traits> void TakeOutItemSelectWindowBase<Traits>::onExit()
{
    this->unscheduleUpdate();
    JQV_GUI_REMOVE_EVENT_HANDLERS(TakeOutItemSelectWindowBase::onSelectButtonDecision, m_pButtonDecision,
                                  gui::kEvent_TouchUpInside);
    ListWindow::onExit();
}

template <class Traits> void TakeOutItemSelectWindowBase<Traits>::update(float dt)
{
    ListWindow::update(dt);
    // However many inventory notices came in the frame, the counters are redrawn once.
    if (!m_inventoryChanged) {
        return;
    }
    updateSelectableItemCount();
    updateSelectedItemCountView();
    updateHaveItemCountView();
    m_inventoryChanged = false;
}

// Plays the list's animation first, then the pop-up of the button and the info image. If one of
// the two actions is null the other is returned alone; if both are, the result is null.
template <class Traits> engine::FiniteTimeAction* TakeOutItemSelectWindowBase<Traits>::createAnimationAction()
{
    engine::FiniteTimeAction* pList = ListWindow::createAnimationAction();
    engine::FiniteTimeAction* pPopUp = this->createPopUpAction({m_pButtonDecision, m_pImageItemsInfo});
    if (pList == nullptr || pPopUp == nullptr) {
        return pList != nullptr ? pList : pPopUp;
    }
    return engine::Sequence::create({pList, pPopUp});
}

template <class Traits> unsigned TakeOutItemSelectWindowBase<Traits>::getRemainingRoom() const
{
    const std::uint64_t total = this->getSelectedItemCount();
    // The selection can exceed the limit when the inventory fills up after the choice. Comparing
    // first keeps the unsigned subtraction from wrapping: 12 selected with 10 selectable gives 0,
    // 7 with 10 gives 3.
    return total < m_selectableCount ? static_cast<unsigned>(m_selectableCount - total) : 0;
}

template <class Traits> bool TakeOutItemSelectWindowBase<Traits>::keepsInColour(const Key& id) const
{
    // A selected item keeps its colour even with no room left; the others turn grey together once
    // the room is used up.
    return m_selectedKeys.count(id) != 0 || getRemainingRoom() != 0;
}

template <class Traits> void TakeOutItemSelectWindowBase<Traits>::updateSelectableItemCount()
{
    // Zero stays in place when the manager or the box is missing, which blocks new selections.
    m_selectableCount = 0;
    if (!ItemBoxManager::isInitialized()) {
        return;
    }
    if (const ItemBox* pBox = ItemBoxManager::getItemBox(kInventoryBox)) {
        // A box over its capacity has no free space rather than a wrapped one.
        const std::size_t capacity = pBox->getCapacity();
        const std::size_t count = pBox->getItemCount();
        const std::size_t freeSpace = count < capacity ? capacity - count : 0;
        // With a maximum of 50, a capacity of 200 and 185 items held, 15 are selectable; with 100
        // held the maximum of 50 decides.
        m_selectableCount = static_cast<unsigned>(std::min<std::size_t>(m_selectableMaxCount, freeSpace));
    }
}

template <class Traits> void TakeOutItemSelectWindowBase<Traits>::updateSelectedItemCountView()
{
    const std::uint64_t total = this->getSelectedItemCount();
    takeout::showNumber(m_pLabelSelectItemCount, total);
    m_pButtonDecision->setEnabled(total != 0);
}

template <class Traits> void TakeOutItemSelectWindowBase<Traits>::updateGarageItemCountView()
{
    const auto* pCopy = Traits::copy();
    takeout::showNumber(m_pLabelGarageItemCount, pCopy ? pCopy->getUniqueItemCount() : 0);
    takeout::showNumber(m_pLabelGarageItemMaxCount, pCopy ? pCopy->getUniqueItemCapacity() : 0);
}

template <class Traits> void TakeOutItemSelectWindowBase<Traits>::updateHaveItemCountView()
{
    const ItemBox* pBox =
        ItemBoxManager::isInitialized() ? ItemBoxManager::getItemBox(kInventoryBox) : nullptr;
    takeout::showNumber(m_pLabelHaveItemCount, pBox ? pBox->getItemCount() : 0);
    takeout::showNumber(m_pLabelHaveItemMaxCount, pBox ? pBox->getCapacity() : 0);
}

template <class Traits>
void TakeOutItemSelectWindowBase<Traits>::onSelectGarageItemBoardOne(std::shared_ptr<Board> pBoard)
{
    if (!pBoard) {
        return;
    }
    const Key id = Traits::keyOf(*pBoard);
    // Deselecting needs no room, so this test comes before the capacity checks; after them a full
    // selection could not be reduced by tapping.
    if (pBoard->selected) {
        this->setSelectedItem(id, false, 0, true);
        return;
    }
    const unsigned room = getRemainingRoom();
    unsigned stored = 0;
    if (room == 0 || !findStoredCount(id, stored) || stored == 0) {
        return;
    }
    // With one piece stored or room for one there is nothing to choose, so the count window is
    // skipped. Otherwise its limit is the smaller number: room 4 and 9 stored offers up to 4.
    if (stored == 1 || room == 1) {
        this->setSelectedItem(id, true, 1, true);
        return;
    }
    openCountSelectWindow(id, std::min(room, stored));
}

template <class Traits> void TakeOutItemSelectWindowBase<Traits>::onChangedSelectedItem()
{
    // Rebuilt before any board is redrawn, because keepsInColour looks the keys up here.
    m_selectedKeys.clear();
    for (const auto& info : this->getSelectedInfos()) {
        m_selectedKeys.insert(info.id);
    }
    updateSelectedItemCountView();
    auto* pBoardList = this->getBoardList();
    const auto& items = pBoardList->getDisplayItems();
    if (items.empty()) {
        return;
    }
    // Selected boards stay in colour regardless, so the look of the unselected ones is what
    // depends on the room left. They are collected first, set as one list and then redrawn key by
    // key.
    std::vector<Key> unselected;
    for (const auto& pItem : items) {
        if (pItem && m_selectedKeys.count(Traits::keyOf(*pItem)) == 0) {
            unselected.push_back(Traits::keyOf(*pItem));
        }
    }
    pBoardList->setGraySceledItems(unselected);
    for (const Key& id : unselected) {
        pBoardList->refresh(id);
    }
}

template <class Traits>
void TakeOutItemSelectWindowBase<Traits>::onSelectButtonDecision(gui::Component*, gui::EventArgs*)
{
    if (this->getSelectedInfos().empty()) {
        return;
    }
    openSelectedItemListWindow();
}

template <class Traits> void TakeOutItemSelectWindowBase<Traits>::onCloseSelectedItemList(int resultState)
{
    // Any result other than 1 leaves the selection as it was, so the player can go on from there.
    if (resultState != 1) {
        return;
    }
    this->refresh();
    updateSelectedItemCountView();
}

} // namespace jqv::garage
