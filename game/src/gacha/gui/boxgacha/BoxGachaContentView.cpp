/*
 * Builds the box contents in two asynchronous steps and then keeps them current. init loads the
 * fixed layout and requests the group list; its answer fills the counts, creates the group icons
 * and requests one item per pickup group. The item answer chooses a pickup layout, fills it once
 * and starts the pop-up animation. Later calls to updateView only refresh the components already
 * built, from the list the view holds. While the view is on screen, update adjusts the scroll
 * arrows each frame.
 */
#include "gacha/gui/boxgacha/BoxGachaContentView.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "engine/base/RefPtr.h"
#include "gacha/BoxGachaItemGroupList.h"
#include "gacha/BoxGachaItemGroupListTable.h"
#include "gacha/GachaInfoOne.h"
#include "gacha/GachaTexts.h"
#include "gacha/gui/GachaCost.h"
#include "gacha/gui/boxgacha/BoxGachaGroupIcon.h"
#include "gacha/gui/boxgacha/BoxGachaLayout.h"
#include "gacha/gui/boxgacha/BoxGachaPickupItemCountView.h"
#include "gacha/gui/boxgacha/BoxGachaPickupItemIcon.h"
#include "gui/ActionFactory.h"
#include "gui/Anchor.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/EventArgs.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/IActionSpawner.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "item/ImaginaryItemCache.h"
#include "item/ItemOne.h"
#include "item/ItemSrcOne.h"
#include "item/port/EquipmentViewPort.h"
#include "network/port/FeaturePorts.h"
#include "resource/ResourceManager.h"
#include "resource/resources/TextResource.h"

#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/Sequence.h"

#include <cstdio>

namespace jqv {
namespace {

// The first item ID stands for the whole group, both when items are requested and when they are
// looked up again. An empty group gives a default MultiID, so callers check for emptiness first.
MultiID firstItemID(const BoxGachaItemGroupOne& group)
{
    return group.getItemIDs().empty() ? MultiID() : group.getItemIDs().front();
}

// The format must hold exactly one %u. snprintf cuts off text beyond 159 characters; the longest
// format used here, the numbered layout path, stays well under that even with a ten-digit number.
std::string numbered(const char* pFormat, std::uint32_t value)
{
    char text[160];
    std::snprintf(text, sizeof(text), pFormat, value);
    return text;
}

void setArrow(gui::Image& arrow, bool bright)
{
    gacha::boxgacha::shade(arrow, bright);
}

// Runs a delay and then the named pop-up on the node; a missing action only leaves the delay.
void popIn(gui::Component& node, float delay, const char* pScale)
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner("IconPopUp");
    // The spawner takes its arguments as text, so the scale is passed as a string such as "1.6f"
    // and not as a float.
    const gui::IActionSpawner::Arguments arguments = {"1.0f", pScale, "1.0f"};
    std::vector<engine::FiniteTimeAction*> steps = {engine::Delay::create(delay)};
    steps.push_back(pSpawner ? pSpawner->createAction(BoxGachaContentView::kPopUpSeconds, &arguments)
                             : nullptr);
    // With no spawner, or when it returns null, a fade-in of the same length takes the pop-up's
    // place. Callers set the node's opacity to 0 beforehand, so some action has to bring it back.
    if (steps.back() == nullptr) {
        steps.back() = engine::FadeIn::create(BoxGachaContentView::kPopUpSeconds);
    }
    node.runAction(engine::Sequence::create(steps));
}

} // namespace

BoxGachaContentView* BoxGachaContentView::create(std::shared_ptr<GachaInfoOne> pGacha)
{
    auto* pView = new BoxGachaContentView();
    return engine::finishCreate(pView, pView->init(std::move(pGacha)));
}

// Fails on a null gacha, a missing layout file or a missing named part. After success the parts
// found here are used without further null checks, while m_pList stays null until the list answer
// arrives.
bool BoxGachaContentView::init(std::shared_ptr<GachaInfoOne> pGacha)
{
    if (!pGacha || !gui::Component::init()) {
        return false;
    }
    m_pLayout = gacha::boxgacha::buildLayout(*this, kLayoutFile, "box gacha content view");
    if (m_pLayout == nullptr) {
        return false;
    }
    m_pGroupContentLayout = m_pLayout->findChildComponentByName<gui::Group>("groupContentLayout");
    m_pGroupGroupIcon = m_pLayout->findChildComponentByName<gui::Group>("groupGroupIcon");
    m_pGroupCountInfo = m_pLayout->findChildComponentByName<gui::Group>("groupCountInfo");
    m_pLabelRemain = m_pLayout->findChildComponentByName<gui::BMFontLabelNumber>("bmfontLabelRemainCount");
    m_pLabelMax = m_pLayout->findChildComponentByName<gui::BMFontLabelNumber>("bmfontLabelMaxCount");
    m_pScrollGroupIcon = m_pLayout->findChildComponentByName<gui::ScrollArea>("scrollAreaGroupIcon");
    m_pGroupIconPrev = m_pLayout->findChildComponentByName<gui::Image>("imagePrevPage");
    m_pGroupIconNext = m_pLayout->findChildComponentByName<gui::Image>("imageNextPage");
    if (!m_pGroupContentLayout || !m_pGroupGroupIcon || !m_pGroupCountInfo || !m_pLabelRemain ||
        !m_pLabelMax || !m_pScrollGroupIcon || !m_pGroupIconPrev || !m_pGroupIconNext) {
        log::push(log::Gacha, log::Error, "Failed to get component [box gacha content view].");
        return false;
    }
    m_pGacha = std::move(pGacha);
    // The callback holds a reference to the view, so the view outlives the request even if its
    // parent drops it before the answer comes.
    const engine::RefPtr<BoxGachaContentView> pSelf(this);
    if (BoxGachaItemGroupListTable* pTable = BoxGachaItemGroupListTable::getInstance()) {
        pTable->requestList(m_pGacha->getGachaID(),
                            [pSelf](const std::shared_ptr<BoxGachaItemGroupList>& pList) {
                                pSelf->receiveBoxGachaItemGroupList(pList);
                            });
    }
    return true;
}

// The list is stored first because the three steps below read m_pList; each of them does nothing
// when the answer was null.
void BoxGachaContentView::receiveBoxGachaItemGroupList(std::shared_ptr<BoxGachaItemGroupList> pList)
{
    m_pList = std::move(pList);
    setupCountInfo();
    setupGroupIcon();
    requestPickupItemInfo();
}

void BoxGachaContentView::setupCountInfo()
{
    if (!m_pList) {
        return;
    }
    m_pLabelRemain->setNumber(m_pList->getRemainCount(), true);
    m_pLabelMax->setNumber(m_pList->getTotalCount(), true);
    // Aligned again after both numbers are set, since their widths can change with the digits.
    m_pGroupCountInfo->setupAlign();
}

// Makes one icon for each category that is not a pickup category and that the gacha has icon info
// for. Pickup categories are left out here because setupPickupItemIcon shows them.
void BoxGachaContentView::setupGroupIcon()
{
    if (!m_pList) {
        return;
    }
    std::vector<std::uint32_t> categories;
    for (const std::uint32_t category : m_pList->getCategories()) {
        if (!gacha::boxgacha::isPickupItemGroupCategory(category)) {
            categories.push_back(category);
        }
    }
    // The choice counts categories before any icon is made: three go into the plain group, four or
    // more into the scroll area with its two arrows.
    const bool scrolled = categories.size() >= kScrolledGroupIcons;
    m_pScrollGroupIcon->setVisible(scrolled);
    m_pGroupIconPrev->setVisible(scrolled);
    m_pGroupIconNext->setVisible(scrolled);
    // The cast gives both branches the common base type, so the loop below can add icons without
    // knowing which holder was chosen.
    gui::Component& holder =
        scrolled ? static_cast<gui::Component&>(*m_pScrollGroupIcon) : *m_pGroupGroupIcon;
    const std::vector<BoxGachaGroupIconInfo>& infos = m_pGacha->getBoxGachaGroupIconInfoArray();
    for (const std::uint32_t category : categories) {
        const auto info =
            std::find_if(infos.begin(), infos.end(), [category](const BoxGachaGroupIconInfo& one) {
                return one.getCategory() == category;
            });
        // A category without icon info is skipped, so m_groupIcons can be shorter than the
        // category list.
        if (info == infos.end()) {
            continue;
        }
        BoxGachaGroupIcon* pIcon = BoxGachaGroupIcon::create(*info, m_pList);
        if (pIcon == nullptr) {
            continue;
        }
        holder.addChildComponent(pIcon);
        m_groupIcons.push_back(pIcon);
        pIcon->setOpacity(0);
        pIcon->runAction(engine::FadeIn::create(kGroupIconFadeSeconds));
    }
    // Only the plain group is laid out here, once all its icons are in place.
    if (!scrolled) {
        m_pGroupGroupIcon->setupAlign();
    }
}

// Asks for the first item of each pickup group that has one. Empty groups add no ID, so positions
// in the request need not match positions in the group list; later lookups therefore go by ID.
void BoxGachaContentView::requestPickupItemInfo()
{
    if (!m_pList) {
        return;
    }
    std::vector<MultiID> ids;
    if (const auto pickups = m_pList->getPickupItemGroupList()) {
        for (const std::shared_ptr<BoxGachaItemGroupOne>& pGroup : pickups->get()) {
            if (!pGroup->getItemIDs().empty()) {
                ids.push_back(firstItemID(*pGroup));
            }
        }
    }
    // Without a cache the flow still goes on with no items: the pickup layout is loaded, but each
    // group is skipped for want of its item.
    ImaginaryItemCache* pCache = ImaginaryItemCache::getInstance();
    if (pCache == nullptr) {
        receivePickupItemInfo({});
        return;
    }
    const engine::RefPtr<BoxGachaContentView> pSelf(this);
    pCache->requestItem(
        ids, [pSelf](const ImaginaryItemCache::Items& items) { pSelf->receivePickupItemInfo(items); });
}

void BoxGachaContentView::receivePickupItemInfo(const std::vector<std::shared_ptr<ItemOne>>& items)
{
    m_pickupItems = items;
    setupPickupItemIcon();
}

// Linear search by the source's ID. Entries that are null or have no source are passed over, and
// null is returned when no item matches.
std::shared_ptr<ItemOne> BoxGachaContentView::getPickupItem(const MultiID& id) const
{
    for (const std::shared_ptr<ItemOne>& pItem : m_pickupItems) {
        if (pItem && pItem->src && pItem->src->id == id) {
            return pItem;
        }
    }
    return nullptr;
}

// Runs to the end only once: after m_pPickupLayout is set, a further item answer replaces
// m_pickupItems but builds no second set of icons.
void BoxGachaContentView::setupPickupItemIcon()
{
    if (!m_pList || m_pPickupLayout != nullptr) {
        return;
    }
    const auto pickups = m_pList->getPickupItemGroupList();
    if (!pickups || pickups->get().empty()) {
        return;
    }
    // The file name carries the number of pickup groups: three groups look for
    // box_gacha_content_layout_3.lua. When no such file exists, the scrolling multi layout is used
    // for any number.
    const std::string numberedPath =
        numbered(kNumberedLayoutFormat, static_cast<std::uint32_t>(pickups->get().size()));
    const bool multi = !ResourceManager::isExist<TextResource>(numberedPath);
    if (!gui::WindowFactory::getInstance()) {
        gui::WindowFactory::initialize();
    }
    const std::string path = multi ? kMultiLayoutFile : numberedPath;
    gui::Component* pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(path);
    if (pLayout == nullptr) {
        log::push(log::Gacha, log::Error, "Failed to load [box gacha content view] file. %s", path.c_str());
        return;
    }
    // Set only after loading succeeds, so a failed load leaves the guard at the top open for
    // another item answer.
    m_pPickupLayout = pLayout;
    if (multi) {
        setupMultiLayout(*pLayout);
    } else {
        setupNumberedLayout(*pLayout);
    }
    m_pGroupContentLayout->addChildComponent(pLayout);
    // The icons must be registered before these two calls, because both walk the lists that
    // addPickupIcon fills during layout setup.
    updateEquipmentIcon();
    startAnimationPickupItemIcon(m_animationIndexes);
}

// Fills fixed places named by position: the group at position 0 uses item_0, count_0 and image_0.
// Position only selects the place; the stored tables are keyed by the group's own index, which may
// differ.
void BoxGachaContentView::setupNumberedLayout(gui::Component& layout)
{
    const auto& groups = m_pList->getPickupItemGroupList()->get();
    EquipmentViewPort& view = FeaturePorts::get<EquipmentViewPort>();
    for (std::uint32_t at = 0; at < groups.size(); ++at) {
        const BoxGachaItemGroupOne& group = *groups[at];
        const std::shared_ptr<ItemOne> pItem =
            group.getItemIDs().empty() ? nullptr : getPickupItem(firstItemID(group));
        auto* pItemHolder = layout.findChildComponentByName(numbered("item_%u", at));
        auto* pCountHolder = layout.findChildComponentByName(numbered("count_%u", at));
        auto* pMarkHolder = layout.findChildComponentByName(numbered("image_%u", at));
        // The item, its holder and the count holder are required, or the place stays empty. The
        // mark holder is optional, and without it the group simply gets no acquired mark.
        if (!pItem || !pItemHolder || !pCountHolder) {
            continue;
        }
        gui::Component* pIcon = view.createIcon();
        BoxGachaPickupItemCountView* pCount =
            BoxGachaPickupItemCountView::create(group.getRemainCount(), group.getMaxCount());
        if (pIcon == nullptr || pCount == nullptr) {
            continue;
        }
        pItemHolder->addChildComponent(pIcon);
        view.setupIcon(*pIcon, EquipmentIconInfo(EquipmentIconInfo::kSexMyself, *pItem));
        view.setLocked(*pIcon, false);
        pIcon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pCountHolder->addChildComponent(pCount);
        addPickupIcon(group.getIndex(), pIcon, pCount, pMarkHolder);
        // The capsule carries the item's ID with the touch event, so one handler serves all the
        // icons and finds the item again through getPickupItem.
        JQV_GUI_ADD_EVENT_ARGS_HANDLERS(BoxGachaContentView::onSelectButtonPickupItemIcon,
                                        view.getTouchButton(*pIcon), gui::kEvent_TouchUpInside,
                                        cc_make_capsule(pItem->src->id));
    }
}

// Adds one self-contained icon per pickup group to the scroll area. Each icon supplies its own
// equipment icon, count view and mark image, which are registered under the group index just as in
// the numbered layout.
void BoxGachaContentView::setupMultiLayout(gui::Component& layout)
{
    auto* pArea = layout.findChildComponentByName<gui::ScrollArea>("scrollAreaItemIcon");
    if (pArea == nullptr) {
        return;
    }
    for (const std::shared_ptr<BoxGachaItemGroupOne>& pGroup : m_pList->getPickupItemGroupList()->get()) {
        const std::shared_ptr<ItemOne> pItem =
            pGroup->getItemIDs().empty() ? nullptr : getPickupItem(firstItemID(*pGroup));
        if (!pItem) {
            continue;
        }
        BoxGachaPickupItemIcon* pIcon = BoxGachaPickupItemIcon::create(pGroup, pItem);
        if (pIcon == nullptr) {
            continue;
        }
        pArea->addChildComponent(pIcon);
        addPickupIcon(pGroup->getIndex(), pIcon->getEquipmentIcon(), pIcon->getCountView(),
                      pIcon->getGroupAcquiredImage());
    }
    // Until this is set the pointer is null, and updateScrollArea ignores the pickup area; with
    // the numbered layout it stays that way.
    m_pScrollPickup = pArea;
    m_pPickupPrev = layout.findChildComponentByName<gui::Image>("imagePrevPage");
    m_pPickupNext = layout.findChildComponentByName<gui::Image>("imageNextPage");
}

// Registers the parts of one group for later refreshes; null parts are left out. The maps keep the
// first entry when an index repeats, since emplace does not overwrite.
void BoxGachaContentView::addPickupIcon(std::uint32_t groupIndex, gui::Component* pIcon,
                                        BoxGachaPickupItemCountView* pCount, gui::Component* pMarkHolder)
{
    if (pCount != nullptr) {
        m_countViews.emplace(groupIndex, pCount);
    }
    if (pMarkHolder != nullptr) {
        m_acquiredMarkHolders.emplace(groupIndex, pMarkHolder);
    }
    if (pIcon != nullptr) {
        m_pickupIcons.emplace_back(groupIndex, pIcon);
    }
    // Added even when there is no count view; the animation looks the view up by index and skips
    // the missing ones.
    m_animationIndexes.push_back(groupIndex);
}

BoxGachaPickupItemCountView* BoxGachaContentView::getCountView(std::uint32_t groupIndex) const
{
    const auto found = m_countViews.find(groupIndex);
    return found == m_countViews.end() ? nullptr : found->second;
}

gui::Component* BoxGachaContentView::getAcquiredMarkHolder(std::uint32_t groupIndex) const
{
    const auto found = m_acquiredMarkHolders.find(groupIndex);
    return found == m_acquiredMarkHolders.end() ? nullptr : found->second;
}

// Matches each pickup icon to the state of its group: shaded once everything in the group is
// acquired, bright otherwise. It can be called repeatedly, after setup and after each draw.
void BoxGachaContentView::updateEquipmentIcon()
{
    if (!m_pList) {
        return;
    }
    for (const auto& [index, pIcon] : m_pickupIcons) {
        const std::shared_ptr<BoxGachaItemGroupOne> pGroup = m_pList->getItemGroupByIndex(index);
        if (!pGroup) {
            continue;
        }
        const bool empty = pGroup->isAllAcquired();
        gacha::boxgacha::shade(*pIcon, !empty);
        gui::Component* pHolder = getAcquiredMarkHolder(index);
        if (pHolder == nullptr) {
            continue;
        }
        // The mark is created the first time a group is found empty and is then found by name, so
        // later calls only switch its visibility and never add a second one.
        if (auto* pMark = pHolder->findChildComponentByName<gui::Image>(kAcquiredMarkName)) {
            pMark->setVisible(empty);
        } else if (empty) {
            const std::string path = gacha::boxgacha::getAllItemAcquiredIconImagePath();
            if (gui::Image* pMade = path.empty() ? nullptr : gui::Image::create(path)) {
                pMade->setName(kAcquiredMarkName);
                pMade->setAnchor(static_cast<int>(gui::Anchor::kCenter));
                pMade->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                pHolder->addChildComponent(pMade);
                pMade->setVisible(true);
            }
        }
    }
}

// Starts icons and counters in a staggered wave. Icons wait 0.16, 0.21 and 0.26 seconds, counters
// 0.18, 0.23 and 0.28, so each counter follows its icon by 0.02 seconds when every group has both.
void BoxGachaContentView::startAnimationPickupItemIcon(const std::vector<std::uint32_t>& indexes)
{
    for (std::size_t at = 0; at < m_pickupIcons.size(); ++at) {
        gui::Component& icon = *m_pickupIcons[at].second;
        // The inner frame is animated when the icon has one, otherwise the icon itself. Opacity 0
        // hides the node during its delay.
        gui::Component* pFrame = icon.findChildComponentByName("IconFrame");
        gui::Component& node = pFrame != nullptr ? *pFrame : icon;
        node.setOpacity(0);
        popIn(node, kIconDelaySeconds + kDelayStepSeconds * static_cast<float>(at), "1.6f");
    }
    std::size_t counted = 0;
    for (const std::uint32_t index : indexes) {
        BoxGachaPickupItemCountView* pCount = getCountView(index);
        if (pCount == nullptr) {
            continue;
        }
        pCount->setOpacity(0);
        popIn(*pCount, kCountDelaySeconds + kDelayStepSeconds * static_cast<float>(counted), "1.4f");
        // Advances only for counters that exist, so a group without one leaves no gap in the
        // timing.
        ++counted;
    }
}

// Refreshes in place from the list already held and sends no request. Before the list arrives, the
// guards in the called methods and the check below make the pickup and count parts do nothing.
void BoxGachaContentView::updateView()
{
    setupCountInfo();
    if (m_pList) {
        for (const auto& [index, pCount] : m_countViews) {
            if (const std::shared_ptr<BoxGachaItemGroupOne> pGroup = m_pList->getItemGroupByIndex(index)) {
                pCount->setCount(pGroup->getRemainCount(), pGroup->getMaxCount());
            }
        }
    }
    updateEquipmentIcon();
    for (BoxGachaGroupIcon* pIcon : m_groupIcons) {
        pIcon->updateView();
    }
}

void BoxGachaContentView::onSelectButtonPickupItemIcon(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    // dynamic_cast gives null when the event carries no data or data of another type, and the tap
    // is then ignored.
    auto* pCapsule = pArgs ? dynamic_cast<CCCapsule<MultiID>*>(pArgs->pData) : nullptr;
    if (pCapsule == nullptr) {
        return;
    }
    if (const std::shared_ptr<ItemOne> pItem = getPickupItem(pCapsule->getValue())) {
        gacha::openItemDetail(*pItem);
    }
}

void BoxGachaContentView::update(float dt)
{
    gui::Component::update(dt);
    updateScrollArea(m_pScrollPickup, m_pPickupPrev, m_pPickupNext);
    updateScrollArea(m_pScrollGroupIcon, m_pGroupIconPrev, m_pGroupIconNext);
}

// Brightens the arrow on each side where there is more to scroll to: at position 0 only next, at
// 0.5 both, at 1 only previous. Content smaller than the area shades both. Missing parts or a
// hidden area leave the arrows untouched.
void BoxGachaContentView::updateScrollArea(gui::ScrollArea* pArea, gui::Image* pPrevious, gui::Image* pNext)
{
    if (pArea == nullptr || pPrevious == nullptr || pNext == nullptr || !pArea->isVisible()) {
        return;
    }
    if (pArea->isGroupSizeLessThanScrollAreaSize()) {
        setArrow(*pPrevious, false);
        setArrow(*pNext, false);
        return;
    }
    const float position = pArea->getScrollPosition();
    setArrow(*pPrevious, position > 0.0f);
    setArrow(*pNext, position < 1.0f);
}

void BoxGachaContentView::onEnter()
{
    gui::Component::onEnter();
    // Per-frame updates run only between onEnter and onExit, which cancels them.
    scheduleUpdate();
}

void BoxGachaContentView::onExit()
{
    unscheduleUpdate();
    gui::Component::onExit();
}

} // namespace jqv
