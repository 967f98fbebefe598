/*
 * Lays out two items one above the other and sizes the scroll area and panel around them.
 * updateInfo computes the values and collects the skill ids whose details are awaited; refresh
 * then redraws and starts a timer. Each skill area reports an id through onRefreshSize, and the
 * layout is completed when none is left or when the timer runs out. build must succeed before
 * anything else is called, and updateInfo must come before refresh.
 */
#include "item_option/EquipmentPrefixComparison.h"

#include "base/logging/Log.h"
#include "gui/Anchor.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Image9Slice.h"
#include "gui/Rect.h"
#include "gui/ScrollArea.h"
#include "item/ItemOne.h"
#include "item/ItemPrefixName.h"
#include "item/ItemSrcOne.h"
#include "item_gui/ItemPopUp.h"

#include "engine/loop/Director.h"

#include <algorithm>

namespace jqv {
namespace {

constexpr const char* kBoundKey = "EquipmentPrefixComparison.skillDetails";

} // namespace

const engine::Size EquipmentPrefixComparison::s_statusBaseSize(626.0F, 245.0F);

EquipmentPrefixComparison::~EquipmentPrefixComparison()
{
    // The timer's callback holds a plain pointer to this object and must not outlive it. At
    // shutdown the director may already be gone, and asking for it then is avoided.
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
}

gui::Group* EquipmentPrefixComparison::createStatusBase()
{
    gui::Group* pGroup = gui::Group::create();
    pGroup->setEnabledContentSize(true);
    pGroup->setContentSize(s_statusBaseSize);
    pGroup->setAnchorPoint(engine::Vec2(0.5F, 1.0F));
    pGroup->setAnchor(static_cast<int>(gui::Anchor::kHorizontalCenter));
    return pGroup;
}

gui::Group* EquipmentPrefixComparison::createSkillBase()
{
    gui::Group* pGroup = gui::Group::create();
    pGroup->setAnchorPoint(engine::Vec2(0.0F, 1.0F));
    pGroup->setAlign(gui::Group::kAlignVertical);
    pGroup->setGap(kSkillGap);
    pGroup->setAnchor(static_cast<int>(gui::Anchor::kLeft));
    pGroup->setAnchorRect(gui::Rect(0.0F, 0.0F, kSkillLeftMargin, 0.0F));
    return pGroup;
}

bool EquipmentPrefixComparison::build(const Parts& parts)
{
    m_parts = parts;
    if (!parts.parameterLayout || !parts.scroll || !parts.windowLayout || !parts.panel) {
        return false;
    }
    // The original size is kept because completeLayout changes the scroll area's own. Measured
    // anew each time, the limit would shrink with the first short content and never grow back.
    m_scrollSize = parts.scroll->getContentSize();
    parts.scroll->setGroupAutoSize(false);
    // The order of adding is the order in the layout: first item, separator, second item.
    if (!buildItem(0)) {
        return false;
    }
    m_pSeparator = gui::Image::create(kSeparatorPicture);
    if (!m_pSeparator) {
        log::push(log::Item, log::Error, "Failed to create the separator. %s", kSeparatorPicture);
        return false;
    }
    m_pSeparator->setAnchorPoint(engine::Vec2(0.5F, 1.0F));
    m_pSeparator->setAnchor(static_cast<int>(gui::Anchor::kHorizontalCenter));
    parts.parameterLayout->addChildComponent(m_pSeparator.get());
    return buildItem(1);
}

bool EquipmentPrefixComparison::buildItem(std::size_t at)
{
    gui::Group* pStatusBase = createStatusBase();
    m_parts.parameterLayout->addChildComponent(pStatusBase);
    m_statusAreas[at] = EquipmentPrefixStatusArea::create(pStatusBase);
    gui::Group* pSkillBase = createSkillBase();
    m_parts.parameterLayout->addChildComponent(pSkillBase);
    // The callback captures this object's address, so a comparison must stay where it was built
    // and not be copied or moved.
    m_skillAreas[at] =
        EquipmentPrefixSkillArea::create(pSkillBase, [this](MultiID id) { onRefreshSize(id); });
    return m_statusAreas[at] && m_skillAreas[at];
}

void EquipmentPrefixComparison::updateInfo(const EquipmentDetailWindow::ItemData& first,
                                           const EquipmentDetailWindow::ItemData& second,
                                           const std::shared_ptr<ItemStatusCalculator>& calculator,
                                           const ShareFunction& share)
{
    m_pCalculator = calculator;
    // Ids from an earlier pair are dropped, otherwise the new layout would wait for answers nobody
    // needs.
    m_pendingSkillIds.clear();
    const ItemOne* items[] = {first.item.get(), second.item.get()};
    for (const ItemOne* pItem : items) {
        for (const CoreSkill& skill : pItem ? pItem->coreInfo.skills : std::vector<CoreSkill>()) {
            // Duplicates are kept on purpose of the count: items with skills 5, 7 and 5 give three
            // entries, and each answer removes one, so both areas showing skill 5 must report.
            m_pendingSkillIds.push_back(skill.skillID);
        }
    }
    m_bothPresent = items[0] && items[1];
    for (std::size_t at = 0; at < 2; ++at) {
        fillItem(at, items[at], share);
    }
}

void EquipmentPrefixComparison::fillItem(std::size_t at, const ItemOne* pItem, const ShareFunction& share)
{
    if (pItem == nullptr) {
        // Empty values overwrite what an earlier item left in this slot.
        m_statusAreas[at]->updateParams("", {}, {});
        m_skillAreas[at]->updateParams({});
        return;
    }
    common::gmcl::BasicStatus shown;
    if (m_pCalculator) {
        // An item without source data is calculated from a default base status and category 0.
        const common::gmcl::BasicStatus base =
            pItem->src ? pItem->src->baseStatus : common::gmcl::BasicStatus();
        shown = m_pCalculator->calculate(
            base, pItem->getStatus(), pItem->coreInfo, pItem->getAuxiliaryRatio(),
            pItem->getPassiveSkillStatusEnhancement(), pItem->src ? pItem->src->category : 0);
    }
    m_statusAreas[at]->updateParams(item::createPrefixName(pItem->getCoreDetails(), {}), shown,
                                    share ? share(*pItem) : common::gmcl::BasicStatus());
    m_skillAreas[at]->updateParams(pItem->coreInfo.skills);
}

void EquipmentPrefixComparison::refresh()
{
    for (const auto& pArea : m_statusAreas) {
        pArea->refresh();
    }
    m_pSeparator->setVisible(m_bothPresent);
    auto& scheduler = engine::Director::getInstance().getScheduler();
    // Cancelled first so that a repeated refresh restarts the waiting time. Key and target
    // together name the timer, which leaves that of another comparison alone.
    scheduler.unschedule(kBoundKey, this);
    if (!m_pendingSkillIds.empty()) {
        // Scheduled before the skill areas refresh, because an answer that arrives during their
        // refresh must find a timer to cancel.
        scheduler.scheduleOnce([this](float) { onAnswerBound(); }, this, kAnswerBoundSeconds, kBoundKey);
    }
    for (const auto& pArea : m_skillAreas) {
        pArea->refresh();
    }
    // Covers the case where nothing is awaited, such as two items without skills: no answer would
    // come, so the layout is completed from here.
    onRefreshSize(MultiID());
}

void EquipmentPrefixComparison::onRefreshSize(MultiID id)
{
    // Erases one entry, not all equal ones. An id that is not awaited changes nothing in the list,
    // but with an empty list it still triggers a new layout, so late details get their space.
    const auto found = std::find(m_pendingSkillIds.begin(), m_pendingSkillIds.end(), id);
    if (found != m_pendingSkillIds.end()) {
        m_pendingSkillIds.erase(found);
    }
    if (!m_pendingSkillIds.empty()) {
        return;
    }
    engine::Director::getInstance().getScheduler().unschedule(kBoundKey, this);
    completeLayout();
}

void EquipmentPrefixComparison::onAnswerBound()
{
    // Logged before the list is cleared, as the message counts what is left in it.
    log::push(log::Item, log::Warning, "[EquipmentPrefixComparison] %u skill details missing after %.0f s",
              static_cast<unsigned>(m_pendingSkillIds.size()), static_cast<double>(kAnswerBoundSeconds));
    m_pendingSkillIds.clear();
    completeLayout();
}

void EquipmentPrefixComparison::completeLayout()
{
    gui::Group& layout = *m_parts.parameterLayout;
    gui::ScrollArea& scroll = *m_parts.scroll;
    // The children must be aligned before the size is read, since the height used below is that of
    // the aligned content.
    layout.setupAlign();
    const engine::Size layoutSize = layout.getContentSize();
    const float scrollWidth = scroll.getContentSize().width;
    scroll.setGroupContentSize(engine::Size(scrollWidth, layoutSize.height));
    // The scroll area never gets taller than at build time. With an original height of 400,
    // content of 520 keeps 400 and shows the bar, while content of 300 shrinks the area to 300 and
    // hides it.
    if (layoutSize.height > m_scrollSize.height) {
        scroll.setContentSize(engine::Size(layoutSize.width, m_scrollSize.height));
        scroll.setScrollBarType(gui::ScrollArea::kScrollBar_Visible);
    } else {
        scroll.setContentSize(engine::Size(scrollWidth, layoutSize.height));
        scroll.setScrollBarType(gui::ScrollArea::kScrollBar_Invisible);
    }
    scroll.setScrollDirection(gui::ScrollArea::kScrollVertical);
    // Aligned only now that the scroll area has its final size, because the panel takes its height
    // from this layout plus the padding.
    m_parts.windowLayout->setupAlign();
    gui::Image9Slice& panel = *m_parts.panel;
    panel.set9SliceScaleSize(engine::Size(panel.getContentSize().width,
                                          m_parts.windowLayout->getContentSize().height + kPanelPadding));
    // A panel already on screen is just resized, so later answers do not replay the opening.
    if (!panel.isVisible()) {
        item::popup::runOpen(panel);
    }
}

} // namespace jqv
