/*
 * Draws the panel of the equipped sixth sense from the state of a workbench. A workbench change
 * reaches onUpdateWorkbench, which stores the hand and the equipped list entry, marks the update
 * checker and calls refresh; refresh redraws the whole panel only if that mark is set. Element
 * icons arrive later, through a load callback that matches each sprite against the loads still
 * awaited. The workbench signal is connected only while the panel is on the scene, so
 * setWorkbench, onEnter and onExit share one connection.
 */
#include "sixth_sense/ui/layout/EquippedItemLayout.h"

#include "sixth_sense/HandBonusTable.h"
#include "sixth_sense/List.h"
#include "sixth_sense/ui/layout/ItemIcon.h"
#include "sixth_sense/ui/ui_common.h"

#include "base/logging/Log.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/TiledImage.h"
#include "gui/WindowFactory.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "sprite/Sprite.h"

#include <algorithm>
#include <optional>
#include <string>

namespace jqv::sixth_sense {
namespace {

constexpr int kCenter = static_cast<int>(gui::Anchor::kCenter);

// The entry of exactly this hand; a hand between two entries has none.
std::optional<HandBonus> findHandBonus(const HandBonusTable& table, Hand hand)
{
    const auto& entries = table.getEntries();
    // The binary search needs the entries in ascending order of hand. With entries for 1, 3 and 5,
    // hand 4 lands on the entry of 5, and hand 6 on the end; the check below turns both into no
    // bonus.
    const auto found = std::lower_bound(entries.begin(), entries.end(), hand,
                                        [](const auto& entry, Hand value) { return entry.first < value; });
    if (found == entries.end() || found->first != hand) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace

EquippedItemLayout::~EquippedItemLayout() = default;

EquippedItemLayout* EquippedItemLayout::create()
{
    auto* pLayout = new EquippedItemLayout();
    return engine::finishCreate(pLayout, pLayout->init());
}

bool EquippedItemLayout::init()
{
    if (!gui::Component::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setAnchor(kCenter);
    // A layout that cannot be created does not fail init: the component pointers stay null and the
    // icon list empty, which is why the drawing code checks each component before using it.
    if (gui::Component* pLayout = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile)) {
        setContentSize(pLayout->getContentSize());
        addChildComponent(pLayout);
        findComponents(*pLayout);
    }
    // Without this mark refresh would return at once; the first draw, with no workbench yet, shows
    // the sealed background and no item.
    m_updateChecker.touch();
    refresh();
    return true;
}

void EquippedItemLayout::findComponents(gui::Component& layout)
{
    m_pInterface = layout.findChildComponentByName<gui::Group>("interface");
    m_pSealedBackground = layout.findChildComponentByName<gui::Image>("sealed_background");
    m_pNormalBackground = layout.findChildComponentByName<gui::Image>("normal_background");
    m_pAvailableSkillBackground = layout.findChildComponentByName<gui::Image>("available_skill_background");
    m_pLabel = layout.findChildComponentByName<gui::Label>("label");
    gui::Component* pIconFrame = layout.findChildComponentByName("icon_frame");
    m_pMeter = layout.findChildComponentByName<gui::TiledImage>("meter");
    if (pIconFrame) {
        m_pItemIcon = ItemIcon::create();
        if (m_pItemIcon) {
            m_pItemIcon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            m_pItemIcon->setAnchor(kCenter);
            m_pItemIcon->setBackgroundVisible(false);
            pIconFrame->addChildComponent(m_pItemIcon.get());
        }
    }
    if (m_pMeter) {
        // The full size is taken once, before the meter is ever scaled. Scaling from the current
        // size instead would shrink the meter further at every redraw.
        m_fullMeterSize = m_pMeter->getContentSize();
    }
    for (int index = 0; index < kMaxElementIcons; ++index) {
        auto* pIcon = layout.findChildComponentByName<gui::Image>("element_icon_" + std::to_string(index));
        // Icons are numbered from 0 without gaps, and the first missing number ends the search:
        // with 0, 1 and 3 in the layout, only two icons are used.
        if (!pIcon) {
            break;
        }
        m_elementIcons.emplace_back(pIcon);
    }
    // Pending loads and icons share their index, so both vectors must keep the same length.
    m_pendingElementSprites.resize(m_elementIcons.size());
}

void EquippedItemLayout::show(gui::Component* pComponent, bool visible)
{
    if (pComponent) {
        pComponent->setVisible(visible);
    }
}

void EquippedItemLayout::refresh()
{
    if (!m_updateChecker.hasChanges()) {
        return;
    }
    m_updateChecker.reset();
    const bool released = m_pWorkbench && m_pWorkbench->isReleased();
    show(m_pInterface.get(), released);
    show(m_pSealedBackground.get(), !released);

    std::optional<std::reference_wrapper<const Item>> item;
    if (m_listItem.getItemSet()) {
        item = m_listItem.item();
        // An item set whose item cannot be resolved is logged and then drawn like an empty slot.
        // The shared data may be null as well, in which case rarity and element are logged as 0.
        if (!item) {
            const std::shared_ptr<ListSharedData>& pShared = m_listItem.getSharedData();
            log::push(log::SixthSense, log::Error,
                      "Not found item. SixthSense ID:%u, ItemRarity:%d, ItemElement:%d",
                      m_listItem.getItemSet()->getId(), pShared ? pShared->rarity : 0,
                      pShared ? pShared->element : 0);
        }
    }
    // drawItem dereferences both the workbench and the item set without checks. This condition
    // guarantees them, since an item is only looked up when there is an item set.
    if (item && m_pWorkbench) {
        drawItem(item->get());
        drawElementIcons(item->get().element);
    } else {
        drawNoItem();
        drawElementIcons(0);
    }
}

void EquippedItemLayout::drawItem(const Item& item)
{
    const ItemSet& set = *m_listItem.getItemSet();
    const SrcItem* pSource = m_listItem.getSrcItem().get();
    const HandBonusTable& table = m_pWorkbench->getHandBonusTable();
    const std::optional<HandBonus> bonus = findHandBonus(table, m_hand);
    // The skill line needs an exact bonus entry for the hand, at least one skill to name and the
    // source item that holds the ability table; if one is missing, the label is hidden.
    if (bonus && !item.skills.empty() && pSource) {
        show(m_pLabel.get(), true);
        if (m_pLabel) {
            const AbilityTable& abilities = pSource->getAbilityTable();
            if (abilities.isAvailableSkill(set.getLevel())) {
                // The entry's own count is only asked for when this hand's bonus distributes
                // something; otherwise the line shows 0 out of the maximum.
                const std::uint32_t available =
                    bonus->getDistributableCount() != 0 ? m_listItem.getAvailableSkillCount() : 0;
                // The last entry belongs to the largest hand, so its count is the input for the
                // maximum shown. The maximum is calculated at the set's present level, not at the
                // level cap.
                const std::uint32_t highest =
                    table.getEntries().empty() ? 0 : table.getEntries().back().second.getDistributableCount();
                const std::uint32_t maximum = abilities.calculateAvailableSkillCount(highest, set.getLevel());
                m_pLabel->setText(ui_common::formatLabel(
                    ui_common::getSkillNameFormat(), {item.skills.front().skill.name, available, maximum}));
            } else {
                m_pLabel->setText(ui_common::getSkillUnreleasedText());
            }
        }
    } else {
        show(m_pLabel.get(), false);
    }
    // A hand without a bonus entry counts the same as one whose bonus distributes nothing. The two
    // backgrounds are exclusive: exactly one of them is switched on.
    const bool distributable = bonus && bonus->getDistributableCount() != 0;
    show(m_pNormalBackground.get(), !distributable);
    show(m_pAvailableSkillBackground.get(), distributable);
    if (m_pItemIcon) {
        m_pItemIcon->setEnabled(true);
        const EquipmentIconInfo iconInfo(
            EquipmentIconInfo::kSexMyself, item.iconId, static_cast<item::category::ID>(item.category),
            static_cast<ItemElementType>(item.element), item.rarity, 0, 0, 0, 0, {}, {});
        // Unlike the skill line, the icon is drawn without a source item too, with 0 as the
        // source's icon id.
        m_pItemIcon->refresh(set.getLevel(), iconInfo, pSource ? pSource->getIconId() : 0, "", std::nullopt);
    }
    setupMeter(set.getLevel());
}

void EquippedItemLayout::drawNoItem()
{
    show(m_pLabel.get(), false);
    if (m_pItemIcon) {
        m_pItemIcon->setEnabled(false);
    }
    setupMeter(0);
    show(m_pNormalBackground.get(), true);
    show(m_pAvailableSkillBackground.get(), false);
}

// Requests one sprite for each icon below the hand count: with hand 3 and five icons, icons 0 to 2
// start loading while 3 and 4 stay hidden. Clearing each pending entry first makes a load from an
// earlier redraw match nothing when it arrives.
void EquippedItemLayout::drawElementIcons(Element element)
{
    const std::string path =
        ui_common::checkedPath(ui_common::getElementSetting(element).path, "element_settings.path");
    for (std::size_t index = 0; index < m_elementIcons.size(); ++index) {
        m_elementIcons[index]->setVisible(false);
        m_pendingElementSprites[index] = nullptr;
        if (index < m_hand && !path.empty()) {
            m_pendingElementSprites[index] = Sprite::create(
                path, this, static_cast<Sprite::LoadCallback>(&EquippedItemLayout::onLoadElementIcon));
        }
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the sprite's completion signature passes it by value.
void EquippedItemLayout::onLoadElementIcon(Sprite* pSprite, std::shared_ptr<Resource> pResource)
{
    // A load that brings no resource leaves its icon hidden, as drawElementIcons set it.
    if (!pSprite || !pResource) {
        return;
    }
    for (std::size_t index = 0; index < m_pendingElementSprites.size(); ++index) {
        // The hand is checked again because updateHand can lower it without a redraw while a
        // sprite is still loading.
        if (m_pendingElementSprites[index] == pSprite && index < m_hand) {
            m_pendingElementSprites[index] = nullptr;
            m_elementIcons[index]->setSprite(pSprite);
            m_elementIcons[index]->setVisible(true);
            return;
        }
    }
}

// Scales only the height, in proportion to the level: level 30 under a cap of 120 gives a ratio of
// 0.25, so a meter 200 high is drawn 50 high at its full width.
void EquippedItemLayout::setupMeter(const Level& level)
{
    if (!m_pMeter) {
        return;
    }
    const Level maximum = ui_common::getMaxLevel();
    // A cap of 0 would divide by zero: the meter stays empty.
    const float ratio = maximum == 0 ? 0.0f : static_cast<float>(level) / static_cast<float>(maximum);
    m_pMeter->setContentSize(engine::Size(m_fullMeterSize.width, m_fullMeterSize.height * ratio));
}

// Needs a non-null workbench, which both callers check. The handler holds a plain pointer to this
// panel; the scoped connection ends with the panel, so the signal cannot call it afterwards.
void EquippedItemLayout::connect()
{
    m_connection = m_pWorkbench->onChanged.connect(
        [this](Workbench& workbench, const Workbench::Flags& flags) { onUpdateWorkbench(workbench, flags); });
}

void EquippedItemLayout::setWorkbench(const std::shared_ptr<Workbench>& pWorkbench)
{
    // Disconnecting comes first, so the previous workbench can no longer change this panel.
    m_connection.disconnect();
    m_pWorkbench = pWorkbench;
    if (m_pWorkbench) {
        // The new workbench has not signalled anything yet, so its state is pulled in by hand. The
        // list and inventory flags are what make the hand be read; this happens even while the
        // panel is off the scene.
        onUpdateWorkbench(*m_pWorkbench, {WorkbenchFlags::ListReady, WorkbenchFlags::InventoryChanged,
                                          WorkbenchFlags::EquippedChanged});
        // A panel off the scene, as that of a closed screen, follows the workbench once it is back.
        if (isRunning()) {
            connect();
        }
    }
    // For a null workbench nothing has been redrawn above; this mark lets the next refresh draw
    // the sealed, empty panel.
    m_updateChecker.touch();
}

void EquippedItemLayout::onUpdateWorkbench(Workbench& workbench, const Workbench::Flags& flags)
{
    // The hand is read again only for these two flags, whereas the equipped entry is looked up on
    // every update that finds a list. Until there is a list, the previous entry is kept.
    if (flags.count(WorkbenchFlags::ListReady) != 0 || flags.count(WorkbenchFlags::InventoryChanged) != 0) {
        updateHand(workbench.getHand());
    }
    if (const std::shared_ptr<List>& pList = workbench.getList()) {
        const std::vector<ListItem> entries = pList->getEntries();
        const auto found = std::find_if(entries.begin(), entries.end(), [&workbench](const ListItem& entry) {
            return entry.getItemSet() && entry.getItemSet()->getId() == workbench.getEquippedSixthSense();
        });
        // When no entry has the equipped id, an empty list item replaces the old one and the panel
        // is drawn without an item.
        updateListItem(found == entries.end() ? ListItem() : *found);
    }
    refresh();
}

// Marks a change without comparing, so an update with a list always redraws, even for the same
// entry. A level changed within that entry is therefore drawn too.
void EquippedItemLayout::updateListItem(const ListItem& item)
{
    m_listItem = item;
    m_updateChecker.touch();
}

void EquippedItemLayout::updateHand(Hand hand)
{
    // An unchanged hand sets no mark and so causes no redraw by itself.
    if (hand == m_hand) {
        return;
    }
    m_hand = hand;
    m_updateChecker.touch();
}

void EquippedItemLayout::onEnter()
{
    gui::Component::onEnter();
    // setWorkbench may already have connected a running panel; the check avoids connecting again.
    if (!m_connection.connected() && m_pWorkbench) {
        connect();
    }
}

void EquippedItemLayout::onExit()
{
    // Off the scene, workbench changes no longer redraw the panel; the workbench itself is kept so
    // that onEnter can connect to it again.
    if (m_pWorkbench) {
        m_connection.disconnect();
    }
    gui::Component::onExit();
}

} // namespace jqv::sixth_sense
