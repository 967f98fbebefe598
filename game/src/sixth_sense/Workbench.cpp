/*
 * Keeps the equipped sixth sense, the held weapons and the list's filter and sort in step, and
 * tells the views what changed. Setters change the state at once but only put a flag in the
 * pending set; the per-frame update hands that set to the listeners in one call. The list arrives
 * through a callback, so the methods cope with its absence until onList applies the state gathered
 * so far. The first held weapon sets the rarity and element the list works with, and a change
 * there can take the equipped sixth sense off.
 */
#include "sixth_sense/Workbench.h"

#include "sixth_sense/HandBonusTable.h"
#include "sixth_sense/ItemContainer.h"
#include "sixth_sense/SrcCache.h"
#include "sixth_sense/ui/ui_common.h"

#include "base/logging/Log.h"
#include "base/time/GameTimer.h"
#include "item/ItemBoxType.h"
#include "item/ItemOne.h"
#include "item/ItemRarityInfoTable.h"
#include "item/ItemUID.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "system/sound/SoundManager.h"

#include <algorithm>

namespace jqv::sixth_sense {
namespace {

constexpr std::uint64_t kMillisecondsPerSecond = 1000;

// The period includes its start and excludes its end: with bounds 100 and 200, second 100 passes
// and second 200 does not.
bool isUnveiled(const SrcItem& src, std::uint64_t now)
{
    const bool started = src.getUnveiledSince() == 0 || src.getUnveiledSince() <= now;
    const bool notEnded = src.getUnveiledUntil() == 0 || src.getUnveiledUntil() > now;
    return started && notEnded;
}

} // namespace

std::shared_ptr<Workbench>
Workbench::create(std::shared_ptr<WorkingItemInventory> pInventory, const ID& equipped, EquippedRegion region,
                  std::shared_ptr<ItemContainer> pContainer, std::shared_ptr<SrcCache> pCache,
                  std::shared_ptr<GroupList> pGroups, std::shared_ptr<HandBonusTable> pHandBonuses,
                  const std::string& listName)
{
    std::shared_ptr<Workbench> pWorkbench(new Workbench(std::move(pInventory), region, std::move(pContainer),
                                                        std::move(pCache), std::move(pGroups),
                                                        std::move(pHandBonuses)));
    // Goes through the setter, so that an id the container does not know is dropped before the
    // list is created with m_equipped.
    pWorkbench->setEquippedSixthSense(equipped);
    // Both callbacks hold the workbench weakly. It owns m_pUpdate, so a strong pointer in there
    // would form a cycle and keep it alive for good, and the list may arrive after the workbench
    // is gone.
    std::weak_ptr<Workbench> pWeak = pWorkbench;
    pWorkbench->m_pUpdate = std::make_unique<ScheduledUpdate>([pWeak](float delta) {
        if (const auto pSelf = pWeak.lock()) {
            pSelf->update(delta);
        }
    });
    List::create(listName, *pWorkbench->m_pContainer, *pWorkbench->m_pCache, pWorkbench->m_equipped,
                 [pWeak](std::shared_ptr<List> pList) {
                     if (const auto pSelf = pWeak.lock()) {
                         pSelf->onList(std::move(pList));
                     }
                 });
    return pWorkbench;
}

Workbench::Workbench(std::shared_ptr<WorkingItemInventory> pInventory, EquippedRegion region,
                     std::shared_ptr<ItemContainer> pContainer, std::shared_ptr<SrcCache> pCache,
                     std::shared_ptr<GroupList> pGroups, std::shared_ptr<HandBonusTable> pHandBonuses)
    : m_pInventory(std::move(pInventory)), m_pContainer(std::move(pContainer)), m_pCache(std::move(pCache)),
      m_pGroups(std::move(pGroups)), m_pHandBonuses(std::move(pHandBonuses)), m_pending(kInitialBuckets),
      m_region(region), m_musicId(SoundManager::getCurrentPlayingBGM())
{
    m_pending.max_load_factor(1.0F);
    // The slot captures a plain this, which relies on the scoped connection cutting it when the
    // workbench is destroyed.
    m_itemSetChanges = m_pContainer->onChanged.connect(
        [this](const ItemContainer::ItemSets&) { updateFlags(WorkbenchFlags::ItemSetsChanged); });
}

Workbench::~Workbench() = default;

void Workbench::onList(std::shared_ptr<List> pList)
{
    // Stored before the calls below, which leave the list alone while m_pList is null.
    // visitItemInventory then passes on the rarity, element and skill count worked out earlier.
    m_pList = std::move(pList);
    setupAdditionalFilterFunction();
    updateFlags(WorkbenchFlags::ListReady);
    visitItemInventory();
}

bool Workbench::hasList(const char* pSetter) const
{
    if (!m_pList) {
        log::push(log::SixthSense, log::Warning, "Workbench has no list yet. %s", pSetter);
        return false;
    }
    return true;
}

void Workbench::setEquippedSixthSense(const ID& id)
{
    // An id of 0 means that nothing is equipped, so it is accepted without asking the container.
    if (id == m_equipped || (id != 0 && !m_pContainer->hasData(id))) {
        return;
    }
    m_equipped = id;
    if (m_pList) {
        m_pList->setSelectedId(id);
    }
    updateFlags(WorkbenchFlags::EquippedChanged);
}

void Workbench::setSelectedGroupID(const GroupID& group)
{
    if (group.getValue() == m_selectedGroup.getValue()) {
        return;
    }
    m_selectedGroup = group;
    // The filter holds a copy of the group, so a new group takes effect only through a new filter.
    setupAdditionalFilterFunction();
    updateFlags(WorkbenchFlags::GroupChanged);
}

void Workbench::setFilter(const std::shared_ptr<FilterFunction>& pFilter)
{
    // hasList comes first because the last test reads through m_pList. Filters are compared by
    // name: another object of the same name counts as no change, so nothing is saved or flagged.
    if (!hasList("setFilter") || !pFilter || pFilter->getName() == m_pList->getFilter()->getName()) {
        return;
    }
    m_pList->setFilter(pFilter);
    m_pList->saveSetting();
    updateFlags(WorkbenchFlags::SettingChanged);
}

void Workbench::setSort(const std::shared_ptr<SortFunction>& pSort)
{
    if (!hasList("setSort") || !pSort || pSort->getName() == m_pList->getSort()->getName()) {
        return;
    }
    m_pList->setSort(pSort);
    m_pList->saveSetting();
    updateFlags(WorkbenchFlags::SettingChanged);
}

void Workbench::setSortMode(ListSetting::Sort::Mode mode)
{
    if (!hasList("setSortMode") || mode == m_pList->getSortMode()) {
        return;
    }
    m_pList->setSortMode(mode);
    m_pList->saveSetting();
    updateFlags(WorkbenchFlags::SettingChanged);
}

void Workbench::setItemInventory(const std::shared_ptr<WorkingItemInventory>& pInventory)
{
    if (pInventory == m_pInventory) {
        return;
    }
    m_pInventory = pInventory;
    visitItemInventory();
}

void Workbench::visitItemInventory()
{
    const auto pBox = m_pInventory ? m_pInventory->getWorkingItemBox(ITEM_BOX_TYPE_WEAPON) : nullptr;
    if (pBox) {
        m_heldItems.clear();
        // The slot order, not the order the infos arrived in, decides which weapon leads.
        for (const uidItemUID uid : pBox->getOrder()) {
            m_heldItems.push_back(pBox->getItemOneByUID(uid));
        }
        updateFlags(WorkbenchFlags::InventoryChanged);
    }
    // Cleared first, so that without a held weapon the list gets zeros rather than the previous
    // weapon's values.
    m_rarity = 0;
    m_element = 0;
    m_hand = 0;
    // Entries can be null, so the first one that holds an item leads, not simply the first entry.
    const auto first =
        std::find_if(m_heldItems.begin(), m_heldItems.end(), [](const auto& pItem) { return pItem; });
    if (first != m_heldItems.end()) {
        const auto info = ItemRarityInfoTable::findRarityInfo((*first)->getRarity());
        if (info) {
            m_rarity = (*info)->sixthSenseRarity;
        } else {
            log::push(log::SixthSense, log::Error, "Not found sixth sense rarity.");
        }
        m_element = (*first)->getElement();
    }
    const std::int32_t targetRarity = ui_common::getTargetRarity();
    // Counts the weapons that share the leading weapon's element and reach both bounds. With
    // element 2, target rarity 3 and m_rarity 4, weapons of element and rarity (2, 4), (2, 3) and
    // (1, 5) give a hand of 1.
    m_hand = static_cast<Hand>(std::count_if(m_heldItems.begin(), m_heldItems.end(), [&](const auto& pItem) {
        return pItem && pItem->getElement() == m_element && pItem->getRarity() >= targetRarity &&
               pItem->getRarity() >= m_rarity;
    }));
    // Before the list arrives the values wait in the members; onList runs this method again to
    // hand them over.
    if (m_pList) {
        m_pList->setAssociatedItemRarity(m_rarity);
        m_pList->setAssociatedItemElement(m_element);
        m_pList->setAvailableSkillCount(m_pHandBonuses->calculateAvailabalSkillCount(m_hand));
    }
    // Comes after the list got its new rarity and element, since a mismatch in either is what can
    // make an entry not equipable.
    verifyEquippedSixthSense();
}

void Workbench::verifyEquippedSixthSense()
{
    // Without a list there is nothing to judge the id by, so it is kept until onList leads back
    // here.
    if (m_equipped == 0 || !m_pList) {
        return;
    }
    const auto& entries = m_pList->getEntries();
    // An equipped id that no entry carries counts as not equipable as well, and is taken off.
    const bool equipable = std::any_of(entries.begin(), entries.end(), [this](const ListItem& item) {
        return item.getItemSet()->getId() == m_equipped && item.equipable() == ListItem::kEquipable;
    });
    if (!equipable) {
        m_pList->setSelectedId(0);
        m_equipped = 0;
        updateFlags(WorkbenchFlags::EquippedChanged);
    }
}

void Workbench::setupAdditionalFilterFunction()
{
    if (!m_pList) {
        return;
    }
    // The time is read once and captured, so an entry whose period starts or ends later changes
    // sides only when the filter is set up again.
    const std::uint64_t now = GameTimer::getImmediateTime() / kMillisecondsPerSecond;
    const GroupID group = m_selectedGroup;
    m_pList->setAdditionalFilter([group, now](const ListItem& item) {
        const auto& pSrc = item.getSrcItem();
        // With a valid group chosen, an entry without source data is dropped, because its group
        // cannot be told.
        if (group.isValid() && (!pSrc || pSrc->getGroupId().getValue() != group.getValue())) {
            return false;
        }
        // A set that has a level passes whatever its period says; at level 0 it needs source data
        // and a running period.
        return item.getItemSet()->getLevel() != 0 || (pSrc && isUnveiled(*pSrc, now));
    });
}

void Workbench::updateFlags(WorkbenchFlags flag)
{
    // The flags form a set, so the same change made twice within a frame is reported once.
    m_pending.insert(flag);
}

void Workbench::updateFlags(std::initializer_list<WorkbenchFlags> flags)
{
    m_pending.insert(flags.begin(), flags.end());
}

void Workbench::update(float)
{
    if (m_pending.empty()) {
        return;
    }
    // The flags move to a local before the listeners run. A listener that calls a setter then
    // fills the emptied set for the next frame instead of altering the one being read. The clear
    // is needed because a moved-from set has no specified content.
    const Flags flags = std::move(m_pending);
    m_pending.clear();
    m_changed(*this, flags);
}

} // namespace jqv::sixth_sense
