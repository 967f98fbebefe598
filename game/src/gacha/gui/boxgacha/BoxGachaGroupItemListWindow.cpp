/*
 * Shows the groups of one category as a grid of cells in a popup. init puts the groups into a
 * container and requests the first item of each group that has one; receiveItemInfo adds the items
 * to the container and builds the grid. The cells pop up one after another once both the popup
 * animation and the item answer are done, in whichever order they come. Closing runs the other
 * way: onClose marks the window busy, the closing animation plays, and clearBusy reports it ready.
 */
#include "gacha/gui/boxgacha/BoxGachaGroupItemListWindow.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "gacha/BoxGachaItemGroupOne.h"
#include "gacha/gui/boxgacha/BoxGachaGroupItemIcon.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/GridView.h"
#include "gui/Group.h"
#include "gui/IActionSpawner.h"
#include "gui/IEventActionSpawner.h"
#include "gui/Image.h"
#include "gui/WindowAttribute.h"
#include "gui/WindowFactory.h"
#include "gui/WindowManager.h"
#include "item/ImaginaryItemCache.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "sprite/Sprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"

namespace jqv {
namespace {

// A group without item IDs gives a default MultiID. Both callers test for that case first, so the
// default is not used for a request or a match.
MultiID firstItemID(const BoxGachaItemGroupOne& group)
{
    return group.getItemIDs().empty() ? MultiID() : group.getItemIDs().front();
}

// Collects the cells the grid holds at the moment, which need not be one for each entry of the
// container. Rows without a cell of this type are skipped.
std::vector<BoxGachaGroupItemIcon*> cellsOf(const gui::GridView& grid)
{
    std::vector<BoxGachaGroupItemIcon*> cells;
    for (const gui::Scroller::Row& row : grid.getRows()) {
        if (auto* pCell = dynamic_cast<BoxGachaGroupItemIcon*>(row.second.get())) {
            cells.push_back(pCell);
        }
    }
    return cells;
}

} // namespace

BoxGachaGroupItemListWindow* BoxGachaGroupItemListWindow::create(const engine::Rect& rect,
                                                                 const std::string& iconImagePath,
                                                                 const Groups& groups)
{
    auto* pWindow = new BoxGachaGroupItemListWindow();
    return engine::finishCreate(pWindow, pWindow->init(rect, iconImagePath, groups));
}

BoxGachaGroupItemListWindow::~BoxGachaGroupItemListWindow() = default;

bool BoxGachaGroupItemListWindow::init(const engine::Rect& rect, const std::string& iconImagePath,
                                       const Groups& groups)
{
    if (!MenuContentWindow::init(rect)) {
        return false;
    }
    // The opaque bit is cleared before the three others are added; the remaining base attributes
    // stay as MenuContentWindow::init left them.
    setAttributes((getAttributes() & ~static_cast<std::uint32_t>(gui::kWindowAttribute_Opaque)) |
                  gui::kWindowAttribute_MenuContent | gui::kWindowAttribute_FeaturePage |
                  gui::kWindowAttribute_ShowFrontHud);
    if (!gui::WindowFactory::getInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (m_pLayout == nullptr) {
        log::push(log::Gacha, log::Error, "Failed to load [box gacha group item list window] file. %s",
                  kLayoutFile);
        return false;
    }
    addChildComponent(m_pLayout);
    m_pImageGroupIcon = m_pLayout->findChildComponentByName<gui::Image>("imageGroupIcon");
    m_pGrid = m_pLayout->findChildComponentByName<gui::GridView>("gridViewItemList");
    m_pButtonBack = m_pLayout->findChildComponentByName<gui::Button>("buttonBack");
    m_pButtonBlackCurtain = m_pLayout->findChildComponentByName<gui::Button>("buttonBlackCurtain");
    m_pGroupPopup = m_pLayout->findChildComponentByName<gui::Group>("groupPopup");
    // The animations and onExit use these parts without a null check, so a missing one ends init
    // here.
    if (!m_pImageGroupIcon || !m_pGrid || !m_pButtonBack || !m_pButtonBlackCurtain || !m_pGroupPopup) {
        log::push(log::Gacha, log::Error, "Failed to get component [box gacha group item list window].");
        return false;
    }
    // An empty path or a sprite that cannot be created keeps the picture of the layout.
    if (Sprite* pSprite = iconImagePath.empty() ? nullptr : Sprite::create(iconImagePath)) {
        m_pImageGroupIcon->setSprite(pSprite);
    }
    m_pContainer = std::make_shared<Container>();
    // One entry is made per group, in the given order and with no item yet, so a cell's index is
    // also the index of its group.
    for (const std::shared_ptr<BoxGachaItemGroupOne>& pGroup : groups) {
        m_pContainer->data.push_back(std::make_shared<GroupItemIconInfo>(GroupItemIconInfo{pGroup, nullptr}));
    }
    // Comes last because the answer can arrive within this call, and receiveItemInfo needs the
    // filled container and the grid.
    requestItemInfo(groups);
    return true;
}

void BoxGachaGroupItemListWindow::requestItemInfo(const Groups& groups)
{
    std::vector<MultiID> ids;
    for (const std::shared_ptr<BoxGachaItemGroupOne>& pGroup : groups) {
        // Skipped groups make the ID list shorter than the container, so positions in the two do
        // not correspond.
        if (pGroup && !pGroup->getItemIDs().empty()) {
            ids.push_back(firstItemID(*pGroup));
        }
    }
    ImaginaryItemCache* pCache = ImaginaryItemCache::getInstance();
    // Without a cache the window goes on with an empty answer, so the cells still appear with
    // their counts but without items.
    if (pCache == nullptr) {
        receiveItemInfo({});
        return;
    }
    // A strong reference: the window stays alive for as long as the cache holds the callback.
    const engine::RefPtr<BoxGachaGroupItemListWindow> pSelf(this);
    pCache->requestItem(ids,
                        [pSelf](const ImaginaryItemCache::Items& items) { pSelf->receiveItemInfo(items); });
}

// Matches items to groups by ID and not by position. With first IDs 5 and 7 and an answer holding
// only item 7, the first entry keeps its null item and the second gets item 7. Two groups with the
// same first ID share one item, since the search starts from the front for each entry.
void BoxGachaGroupItemListWindow::receiveItemInfo(const std::vector<std::shared_ptr<ItemOne>>& items)
{
    for (const std::shared_ptr<GroupItemIconInfo>& pInfo : m_pContainer->data) {
        if (!pInfo->group || pInfo->group->getItemIDs().empty()) {
            continue;
        }
        const MultiID wanted = firstItemID(*pInfo->group);
        for (const std::shared_ptr<ItemOne>& pItem : items) {
            if (pItem && pItem->src && pItem->src->id == wanted) {
                pInfo->item = pItem;
                break;
            }
        }
    }
    // The grid stores the function below, so a strong reference in it would let the grid keep its
    // own window alive.
    const engine::WeakRef<BoxGachaGroupItemListWindow> pWeak(this);
    m_pGrid->setDataContainer(m_pContainer);
    m_pGrid->setCreateRenderComponentFunc([pWeak](gui::Scroller::ComponentPtr& pComponent,
                                                  gui::Scroller::DataContainerPtr& pContainer,
                                                  std::uint32_t index) {
        const engine::RefPtr<BoxGachaGroupItemListWindow> pSelf = pWeak.lock();
        if (!pSelf) {
            return gui::Scroller::ComponentPtr();
        }
        return pSelf->createItemIcon(pComponent, pContainer, index);
    });
    m_pGrid->setCalculateContentSizeFunc(&BoxGachaGroupItemListWindow::calcItemIconSize);
    // The container and both functions must be set by now. The grid is updated and laid out at
    // once instead of on a later frame, so that cellsOf finds cells to hide below.
    m_pGrid->invalidateContainer();
    m_pGrid->setFocusIndex(0, 0.0f);
    m_pGrid->update(0.0f);
    m_pGrid->updateLayout();
    m_pGrid->applyToTransformFromAnchorRecursive();
    // Set before startAnimationGroupItemIcon, which returns early without it.
    m_itemsReceived = true;
    // Hides the cells while the popup may still be opening, so that they do not show before their
    // own animation.
    for (BoxGachaGroupItemIcon* pCell : cellsOf(*m_pGrid)) {
        pCell->getGroupContent()->setOpacity(0);
    }
    startAnimationGroupItemIcon();
}

gui::Scroller::ComponentPtr
BoxGachaGroupItemListWindow::createItemIcon(gui::Scroller::ComponentPtr& pComponent,
                                            gui::Scroller::DataContainerPtr& pContainer, std::uint32_t index)
{
    auto pItems = std::dynamic_pointer_cast<Container>(pContainer);
    // An index past the end or a container of another type gives no cell.
    if (!pItems || index >= pItems->getDataCount()) {
        return nullptr;
    }
    const std::shared_ptr<GroupItemIconInfo>& pInfo = pItems->data[index];
    // An existing cell handed in by the grid is refilled; a new one is made only when there is
    // none or it has another type.
    std::shared_ptr<BoxGachaGroupItemIcon> pIcon =
        std::dynamic_pointer_cast<BoxGachaGroupItemIcon>(pComponent);
    if (!pIcon) {
        BoxGachaGroupItemIcon* pMade = BoxGachaGroupItemIcon::create();
        if (pMade == nullptr) {
            return nullptr;
        }
        pIcon = cc_make_shared(pMade);
    }
    pIcon->refresh(pInfo->group, pInfo->item);
    return pIcon;
}

// The size is the same for each index, and the position is passed through unchanged.
engine::Rect BoxGachaGroupItemListWindow::calcItemIconSize(const engine::Vec2& position,
                                                           gui::Scroller::DataContainerPtr& /*pContainer*/,
                                                           std::uint32_t /*index*/)
{
    return engine::Rect(position.x, position.y, kCellWidth, kCellHeight);
}

void BoxGachaGroupItemListWindow::onEnter()
{
    MenuContentWindow::onEnter();
    JQV_GUI_ADD_EVENT_HANDLERS(BoxGachaGroupItemListWindow::onSelectButtonBack, m_pButtonBack,
                               gui::kEvent_TouchUpInside);
    startAnimationPopup();
}

void BoxGachaGroupItemListWindow::startAnimationPopup()
{
    m_pGroupPopup->setOpacity(0);
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    // Without a spawner or a begin action the popup fades in over the same time. Either way the
    // sequence ends in onEndAnimationPopup, which the cells wait for.
    engine::FiniteTimeAction* pPop = pSpawner ? pSpawner->createBeginAction(kPopUpSeconds, nullptr) : nullptr;
    m_pButtonBlackCurtain->setOpacity(0);
    m_pButtonBlackCurtain->runAction(engine::FadeIn::create(kPopUpSeconds));
    engine::FiniteTimeAction* pBody = pPop ? pPop : engine::FadeIn::create(kPopUpSeconds);
    m_pGroupPopup->runAction(
        engine::Sequence::create({pBody, engine::Call::create(engine::weakCallback(
                                             this, &BoxGachaGroupItemListWindow::onEndAnimationPopup))}));
}

void BoxGachaGroupItemListWindow::onEndAnimationPopup()
{
    m_popupFinished = true;
    startAnimationGroupItemIcon();
}

// Called from both receiveItemInfo and onEndAnimationPopup. The first call finds one flag still
// unset and returns; the second starts the cells. m_iconsAnimated keeps a further call from
// starting them again.
void BoxGachaGroupItemListWindow::startAnimationGroupItemIcon()
{
    if (!m_popupFinished || !m_itemsReceived || m_iconsAnimated) {
        return;
    }
    m_iconsAnimated = true;
    const std::vector<BoxGachaGroupItemIcon*> cells = cellsOf(*m_pGrid);
    // Returns before touch is turned off, because with no cells there would be no last step to
    // turn it on again.
    if (cells.empty()) {
        return;
    }
    m_pGrid->setTouchEnabled(false);
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
    const gui::IActionSpawner::Arguments arguments = {"1.0f", "1.4f", "1.0f"};
    for (std::size_t at = 0; at < cells.size(); ++at) {
        gui::Group& content = *cells[at]->getGroupContent();
        content.setOpacity(0);
        // The wait grows by one step per cell: the first waits kCellDelaySeconds, the third that
        // plus two times kCellDelayStepSeconds.
        std::vector<engine::FiniteTimeAction*> steps = {
            engine::Delay::create(kCellDelaySeconds + kCellDelayStepSeconds * static_cast<float>(at))};
        if (engine::FiniteTimeAction* pPop =
                pSpawner ? pSpawner->createAction(kCellPopUpSeconds, &arguments) : nullptr) {
            steps.push_back(pPop);
        } else {
            steps.push_back(engine::FadeIn::create(kCellPopUpSeconds));
        }
        // Only the last cell carries the callback, so the grid takes touches again once, at the
        // end of that cell's sequence.
        if (at + 1 == cells.size()) {
            steps.push_back(engine::Call::create(
                engine::weakCallback(this, &BoxGachaGroupItemListWindow::onEndAnimationGroupItemIcon)));
        }
        content.runAction(engine::Sequence::create(steps));
    }
}

void BoxGachaGroupItemListWindow::onEndAnimationGroupItemIcon()
{
    m_pGrid->setTouchEnabled(true);
}

void BoxGachaGroupItemListWindow::onSelectButtonBack(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    gui::WindowManager::closeWindow(cc_make_shared(this));
}

void BoxGachaGroupItemListWindow::onClose()
{
    MenuContentWindow::onClose();
    // Busy must be set before the animation starts: without an end action startAnimationClose
    // calls clearBusy at once, and setting busy after that would overwrite the ready status for
    // good.
    setShutdownStatus(kShutdownBusy);
    startAnimationClose();
}

void BoxGachaGroupItemListWindow::startAnimationClose()
{
    // Keeps the back button and the grid from taking touches while the window closes.
    m_pButtonBack->setTouchEnabled(false);
    m_pGrid->setTouchEnabled(false);
    const gui::IEventActionSpawner* pSpawner = gui::ActionFactory::getEventActionSpawner("PopUpDown");
    const gui::IEventActionSpawner::Arguments arguments = {"0.8f"};
    engine::FiniteTimeAction* pDown =
        pSpawner ? pSpawner->createEndAction(kPopUpSeconds, &arguments) : nullptr;
    // With no end action there is nothing to wait for, so the curtain fade and the closing delay
    // are skipped too.
    if (pDown == nullptr) {
        clearBusy();
        return;
    }
    // The curtain fades alongside the popup. The ready status hangs on the popup's sequence alone
    // and comes kCloseDelaySeconds after its end action.
    m_pButtonBlackCurtain->runAction(engine::FadeOut::create(kPopUpSeconds));
    m_pGroupPopup->runAction(engine::Sequence::create(
        {pDown, engine::Delay::create(kCloseDelaySeconds),
         engine::Call::create(engine::weakCallback(this, &BoxGachaGroupItemListWindow::clearBusy))}));
}

void BoxGachaGroupItemListWindow::clearBusy()
{
    setShutdownStatus(kShutdownReady);
}

void BoxGachaGroupItemListWindow::onExit()
{
    // Gives the grid an empty container and drops both functions before the base onExit, so that
    // it no longer asks this window for cells. m_pContainer itself keeps its entries.
    m_pGrid->setDataContainer(std::make_shared<Container>());
    m_pGrid->setCreateRenderComponentFunc(nullptr);
    m_pGrid->setCalculateContentSizeFunc(nullptr);
    JQV_GUI_REMOVE_EVENT_HANDLERS(BoxGachaGroupItemListWindow::onSelectButtonBack, m_pButtonBack,
                                  gui::kEvent_TouchUpInside);
    MenuContentWindow::onExit();
}

} // namespace jqv
