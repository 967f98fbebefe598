/*
 * Shows the auxiliary items of one box type in a scrolling grid, with tabs that switch the type.
 * refresh() turns the box into a list with one item per cell, and the grid then calls back into
 * createView() to make or recycle the cells. The grid's callbacks and the tab handlers are
 * installed in onEnter() and taken down in onExit(), so both must run in pairs. Touches on an icon
 * go to the callback given at creation, and detaching everything asks the player first.
 */
#include "item_select/SelectAuxiliaryPage.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GridView.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "gui/ScrollBar.h"
#include "gui/Tab.h"
#include "gui/TabBar.h"
#include "gui/WindowFactory.h"
#include "item/EquipmentBuilder.h"
#include "item/ItemOne.h"
#include "item/ItemText.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconAuxiliaryEffect.h"
#include "item/equipment/icon/EquipmentIconComponent.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "item/port/ItemNoticePort.h"
#include "sprite/Sprite.h"

#include "engine/loop/Director.h"

#include <algorithm>
#include <unordered_set>

namespace jqv {

namespace {

constexpr const char* kTexts = "equipment_texts";

struct TabName {
    const char* name;
    e_ItemBoxType type;
};

// Tab names in the layout and the box type each one selects; onEnter() skips a name the layout
// lacks.
constexpr TabName kTabNames[] = {{"all_tab", ITEM_BOX_TYPE_AUXILIARY},
                                 {"protector_tab", ITEM_BOX_TYPE_PROTECTOR_AUXILIARY},
                                 {"accessory_tab", ITEM_BOX_TYPE_ACCESSORY_AUXILIARY}};

// The same mask is used to add and to remove the icon handlers, so a removal covers both events.
constexpr int kIconEvents = gui::kEvent_TouchUpInside | gui::kEvent_TouchHold;

bool isAuxiliaryBox(e_ItemBoxType type)
{
    return std::find(s_auxiliaryBoxTypes.begin(), s_auxiliaryBoxTypes.end(), type) !=
           s_auxiliaryBoxTypes.end();
}

} // namespace

SelectAuxiliaryPage* SelectAuxiliaryPage::create(gui::Component* pParent, const engine::Size& size,
                                                 const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet,
                                                 IconCallback iconCallback)
{
    auto* pPage = new SelectAuxiliaryPage();
    return engine::finishCreate(pPage, pPage->init(pParent, size, pDataSet, std::move(iconCallback)));
}

SelectAuxiliaryPage::~SelectAuxiliaryPage()
{
    // The scheduled restart captures a bare this, so it must be cancelled before the page goes
    // away.
    engine::Director::getInstance().getScheduler().unschedule(kSparkleKey, this);
    if (m_pRoot) {
        m_pRoot->removeFromParent();
    }
}

bool SelectAuxiliaryPage::init(gui::Component* pParent, const engine::Size& size,
                               const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet,
                               IconCallback iconCallback)
{
    if (!pParent) {
        debug::logAssertFailure("It is necessary to set up a parent node.");
        return false;
    }
    if (!pDataSet) {
        debug::logAssertFailure("DataSet is nullptr.");
        return false;
    }
    m_iconCallback = std::move(iconCallback);
    m_pDataSet = pDataSet;
    // One container serves for the page's life: the grid holds it by shared pointer and
    // rebuildIconData() changes its contents in place, so the grid has to be invalidated after
    // each change.
    m_pIconData = std::make_shared<IconData>();
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load [page window] file. %s", kLayoutFile);
        return false;
    }
    if (auto* pScroll = m_pRoot->findChildComponentByName<gui::ScrollArea>("ListScroll")) {
        pScroll->setGroupContentSize(
            engine::Size(pScroll->getContentSize().width, size.height - kReservedHeight));
    }
    // The grid is the only widget init() insists on; the scroll area and the detach button may be
    // missing.
    m_pGrid = cc_make_shared(m_pRoot->findChildComponentByName<gui::GridView>("iconGridView"));
    if (!m_pGrid) {
        return false;
    }
    if (auto* pDetach = m_pRoot->findChildComponentByName<gui::Button>("DettachAllButton")) {
        pDetach->addEventHandler(
            this, static_cast<gui::Component::EventAction>(&SelectAuxiliaryPage::onSelectDetachAllItems),
            gui::kEvent_TouchUpInside, nullptr);
    }
    pParent->addChildComponent(m_pRoot.get());
    return true;
}

void SelectAuxiliaryPage::onEnter()
{
    if (m_pGrid) {
        m_pGrid->setDataContainer(m_pIconData);
        m_pGrid->invalidateContainer();
        // The functions stored in the grid each hold a reference to the page, while the page holds
        // the grid. This keeps the page alive as long as the grid may call it, but forms a cycle
        // that lasts until onExit() clears the functions.
        engine::RefPtr<SelectAuxiliaryPage> pKept(this);
        m_pGrid->setCreateRenderComponentFunc(
            [pKept](gui::Scroller::ComponentPtr& pReuse, gui::Scroller::DataContainerPtr& pData,
                    std::uint32_t index) { return pKept->createView(pReuse, pData, index); });
        m_pGrid->setCalculateContentSizeFunc(
            [pKept](const engine::Vec2& position, gui::Scroller::DataContainerPtr& pData,
                    std::uint32_t index) { return pKept->calcViewSize(position, pData, index); });
        m_pGrid->invalidateContainer();
        m_pGrid->setFocusIndex(0, 0.0f);
        m_pGrid->update(0.0f);
        m_pGrid->updateLayout();
        m_pGrid->applyToTransformFromAnchorRecursive();
    }
    auto* pTabBar = m_pRoot->findChildComponentByName<gui::Component>("auxiliary_tab_bar");
    if (!pTabBar) {
        return;
    }
    for (const TabName& name : kTabNames) {
        auto* pTab = pTabBar->findChildComponentByName<gui::Tab>(name.name);
        if (!pTab) {
            continue;
        }
        pTab->addEventHandler(this,
                              static_cast<gui::Component::EventAction>(&SelectAuxiliaryPage::onSelectTab),
                              gui::kEvent_TabSwitched, nullptr);
        // The reference keeps the tab alive until onExit() has removed its handler.
        m_tabs.push_back(TabInfo{engine::RefPtr<gui::Tab>(pTab), name.type});
    }
}

void SelectAuxiliaryPage::onExit()
{
    engine::Director::getInstance().getScheduler().unschedule(kSparkleKey, this);
    // Icons waiting for the cancelled restart are dropped as well, so they are not kept alive or
    // played on the next entry.
    m_pendingSparkles.clear();
    if (m_pGrid) {
        m_pGrid->setDataContainer(std::shared_ptr<ScrollDataContainer>());
        m_pGrid->invalidateContainer();
        // Clearing both functions releases their references to the page; without this the page
        // would never be destroyed.
        m_pGrid->setCreateRenderComponentFunc(nullptr);
        m_pGrid->setCalculateContentSizeFunc(nullptr);
    }
    for (const TabInfo& info : m_tabs) {
        info.tab->removeEventHandler(
            this, static_cast<gui::Component::EventAction>(&SelectAuxiliaryPage::onSelectTab),
            gui::kEvent_TabSwitched);
    }
    // Emptied because onEnter() appends, and a second entry would otherwise list each tab twice.
    m_tabs.clear();
}

void SelectAuxiliaryPage::refresh(bool focusFirst)
{
    if (!isAuxiliaryBox(m_boxType)) {
        return;
    }
    const auto& pInventory = m_pDataSet->inventory;
    const auto pBox = pInventory ? pInventory->getWorkingItemBox(m_boxType) : nullptr;
    if (!pBox) {
        // Without a box the icons made so far are locked and the grid keeps its old data.
        for (const auto& pIcon : m_icons) {
            if (pIcon) {
                pIcon->setLocked(true);
            }
        }
        return;
    }
    for (const TabInfo& info : m_tabs) {
        // Brings the tab bar in line when the box type was not chosen by touching a tab; a tab
        // that is already active is left alone.
        if (info.boxType == m_boxType && !info.tab->isTabActivate() && info.tab->getTabBar()) {
            info.tab->getTabBar()->setActivateTab(info.tab.get());
        }
    }
    // Has to come before the grid is invalidated, as createView() reads the rebuilt list.
    rebuildIconData(*pBox);
    if (!m_pGrid) {
        return;
    }
    const std::size_t cells = m_pIconData->data.size();
    // Up to s_maxIcons cells need no scrolling, so the bar is hidden and the grid's touch is off;
    // one more cell turns both on.
    m_pGrid->setScrollBarViewMode(cells <= s_maxIcons ? gui::ScrollBar::kViewMode_Invisible
                                                      : gui::ScrollBar::kViewMode_Visible);
    m_pGrid->setTouchEnabled(cells > s_maxIcons);
    m_pGrid->invalidateContainer();
    // Callers that pass false skip the jump back to the first cell, for example to redraw after a
    // change.
    if (focusFirst) {
        m_pGrid->setFocusIndex(0, 0.0f);
    }
    m_pGrid->update(0.0f);
    m_pGrid->updateLayout();
    m_pGrid->applyToTransformFromAnchorRecursive();
}

void SelectAuxiliaryPage::rebuildIconData(const WorkingItemBox& box)
{
    const std::vector<uidItemUID>& order = box.getOrder();
    // The server's max capacity sizes the grid, so a huge one is cut to what a box can hold.
    const std::size_t cells = std::min<std::size_t>(std::max<std::size_t>(order.size(), box.getMaxCapacity()),
                                                    WorkingItemBox::kMaxItemBoxSlots);
    std::vector<std::shared_ptr<ItemOne>>& data = m_pIconData->data;
    data.clear();
    data.reserve(cells);
    // Each cell gets an item object, a blank one if its uid finds nothing, so createView() can
    // dereference the entry without a null check.
    for (std::size_t index = 0; index < order.size() && index < cells; ++index) {
        std::shared_ptr<ItemOne> pItem = box.getItemOneByUID(order[index]);
        data.push_back(pItem ? std::move(pItem) : std::make_shared<ItemOne>());
    }
    // Pads the rest with blanks: an order of 30 entries in a grid of 50 cells gets 20 more here.
    while (data.size() < cells) {
        data.push_back(std::make_shared<ItemOne>());
    }
    // Keeps m_icons as long as the data, so an index valid for one is valid for the other. New
    // entries are null until their cell is created, which is why the loops over m_icons check for
    // null.
    m_icons.resize(cells);
}

// Called by the grid for a cell at index, with a component to recycle if it has one. Returns null
// when the box is gone or the index lies outside the data.
gui::Scroller::ComponentPtr SelectAuxiliaryPage::createView(gui::Scroller::ComponentPtr& pReuse,
                                                            gui::Scroller::DataContainerPtr& /*pData*/,
                                                            unsigned index)
{
    const auto& pInventory = m_pDataSet->inventory;
    const auto pBox = pInventory ? pInventory->getWorkingItemBox(m_boxType) : nullptr;
    if (!pBox || index >= m_pIconData->data.size()) {
        return nullptr;
    }
    std::shared_ptr<EquipmentIconComponent> pComponent =
        std::dynamic_pointer_cast<EquipmentIconComponent>(pReuse);
    // The cast gives null both for no component and for one of another type, and a new one is made
    // in either case.
    if (!pComponent) {
        pComponent = cc_make_shared(EquipmentIconComponent::create());
        if (!pComponent || !pComponent->getEquipmentIcon()) {
            return nullptr;
        }
        if (auto* pEmpty = pComponent->getEquipmentIcon()->getEmptyIcon()) {
            pEmpty->setSprite(Sprite::create());
        }
        pComponent->getEquipmentIcon()->setLocked(true);
    }
    const std::shared_ptr<EquipmentIcon>& pIcon = pComponent->getEquipmentIcon();
    gui::Button* pTouch = pIcon->getTouchButton();
    const auto action = static_cast<gui::Component::EventAction>(&SelectAuxiliaryPage::onSelectAuxiliaryIcon);
    if (pTouch) {
        // A recycled component still carries the handler with its former index. Without the
        // removal one touch would report the old cell as well as the new one, and a cell that is
        // now locked would still react.
        pTouch->removeEventHandlers(this, action, kIconEvents);
    }
    // The grid may be larger than what the player can use: with a capacity of 20 and 50 cells,
    // index 19 is open and index 20 is the first locked one.
    if (index < pBox->getCapacity()) {
        const ItemOne& item = *m_pIconData->data[index];
        pIcon->setLocked(false);
        if (item.getItemUID() != 0) {
            pIcon->setEnabledLevel(true);
            pIcon->setEmpty(false);
            pIcon->setupIcon(EquipmentIconInfo::kSexMyself, item);
        } else {
            pIcon->setEnabledLevel(false);
            const std::string empty =
                EquipmentIcon::getEmptyIconFileName(EquipmentIcon::getAuxiliaryEmptyIconFileName(m_boxType));
            // The empty picture depends on the box type, so a recycled icon may show the wrong
            // one; the path comparison avoids creating a sprite when it already fits.
            if (auto* pEmpty = pIcon->getEmptyIcon(); pEmpty && pEmpty->getResourcePath() != empty) {
                pEmpty->setSprite(Sprite::create(empty));
            }
            pIcon->setEmpty(true);
        }
        if (pTouch) {
            // The cell index travels with the handler, as all cells share one handler method.
            pTouch->addEventHandlers(this, action, kIconEvents,
                                     CCCapsule<int>::create(static_cast<int>(index)));
        }
    } else {
        pIcon->setLocked(true);
    }
    m_icons[index] = pIcon;
    if (EquipmentIconAuxiliaryEffect::isAuxiliaryEffect(pIcon)) {
        playAuxiliaryEffects(pIcon);
    }
    return pComponent;
}

// The sparkles of the cells in view restart together, so they stay in step; cells out of view are
// started again when they come into view. A refresh makes many cells in one frame, so the restart
// waits for the frame's step and happens once for all of them.
void SelectAuxiliaryPage::playAuxiliaryEffects(const std::shared_ptr<EquipmentIcon>& pIcon)
{
    // Collected here so that the restart plays this icon even if the grid's rows do not list it.
    m_pendingSparkles.push_back(pIcon);
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    // Only the first icon of a batch schedules the restart; later ones just join the pending list.
    if (!scheduler.isScheduled(kSparkleKey, this)) {
        scheduler.scheduleOnce([this](float) { restartSparkles(); }, this, 0.0f, kSparkleKey);
    }
}

void SelectAuxiliaryPage::restartSparkles()
{
    std::vector<std::shared_ptr<EquipmentIcon>> shown;
    std::unordered_set<const EquipmentIcon*> seen;
    // Keeps the first occurrence of each icon, since a new cell can be both pending and in the
    // grid's rows and should be played once.
    const auto add = [&shown, &seen](const std::shared_ptr<EquipmentIcon>& pIcon) {
        if (pIcon && seen.insert(pIcon.get()).second) {
            shown.push_back(pIcon);
        }
    };
    for (const auto& pIcon : m_pendingSparkles) {
        add(pIcon);
    }
    m_pendingSparkles.clear();
    if (m_pGrid) {
        for (const gui::Scroller::Row& row : m_pGrid->getRows()) {
            if (const auto pCell = std::dynamic_pointer_cast<EquipmentIconComponent>(row.second)) {
                add(pCell->getEquipmentIcon());
            }
        }
    }
    EquipmentIconAuxiliaryEffect::play(shown);
    ++m_sparkleRestarts;
}

engine::Rect SelectAuxiliaryPage::calcViewSize(const engine::Vec2& position,
                                               gui::Scroller::DataContainerPtr& /*pData*/, unsigned /*index*/)
{
    // Cells are square and equally large, so index and data play no part.
    return engine::Rect(position.x, position.y, kCellSize, kCellSize);
}

void SelectAuxiliaryPage::setTouchEnabled(bool enabled)
{
    // Reaches only cells that have been created; entries for cells not yet shown are null.
    for (const auto& pIcon : m_icons) {
        if (auto* pTouch = pIcon ? pIcon->getTouchButton() : nullptr) {
            pTouch->setEnabled(enabled);
        }
    }
}

void SelectAuxiliaryPage::onSelectTab(gui::Component* pTab, gui::EventArgs* /*pArgs*/)
{
    for (const TabInfo& info : m_tabs) {
        if (info.tab.get() == pTab) {
            // The type is set before the refresh, which reads it to choose the box; the new tab
            // starts at its first cell.
            m_boxType = info.boxType;
            refresh(true);
            return;
        }
    }
}

void SelectAuxiliaryPage::onSelectAuxiliaryIcon(gui::Component* /*pButton*/, gui::EventArgs* pArgs)
{
    if (m_iconCallback) {
        m_iconCallback(pArgs);
    }
}

void SelectAuxiliaryPage::onSelectDetachAllItems(gui::Component* /*pButton*/, gui::EventArgs* /*pArgs*/)
{
    // The answer comes through a callback, so a reference keeps the page alive until then. The box
    // type is copied now, so the answer applies to the tab that was open when the question was
    // asked, even if the player has switched since.
    engine::RefPtr<SelectAuxiliaryPage> pKept(this);
    const e_ItemBoxType type = m_boxType;
    FeaturePorts::get<ItemNoticePort>().popUpQuestion(
        item::getLocalizedText(kTexts, "equipment_texts.detach_auxiliary_text"), [pKept, type](bool yes) {
            if (yes) {
                pKept->m_detachAll(type);
            }
        });
}

} // namespace jqv
