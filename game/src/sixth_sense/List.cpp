/*
 * Loads the player's item sets, then their source data, and serves them filtered and sorted.
 * create() starts the first request, onLoadItemSets() makes the entries and asks for the source
 * data, and onLoadSrcItems() joins the two with the list's shared data. Setters change that data
 * or the criteria and mark the order and the index stale; selectItems() and selectedIndex() redo
 * the work on the next read.
 */
#include "sixth_sense/List.h"

#include "sixth_sense/AnythingFilter.h"
#include "sixth_sense/ItemContainer.h"
#include "sixth_sense/LevelSort.h"
#include "sixth_sense/SixthSense.h"
#include "sixth_sense/SrcCache.h"

#include "base/logging/Log.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include <algorithm>

namespace jqv::sixth_sense {
namespace {

constexpr const char* kStorageKey = "list";

// The decltype is never evaluated and only names what a registry entry creates; find() lets an
// unknown name give null where at() would throw.
template <class Registry>
auto build(const Registry& registry, const std::string& name) -> decltype(registry.at(name)())
{
    const auto found = registry.find(name);
    return found != registry.end() ? found->second() : nullptr;
}

// Uses AnythingFilter both before initialization and for a name the registry lacks, so the result
// is never null.
std::shared_ptr<FilterFunction> makeFilter(const std::string& name)
{
    std::shared_ptr<FilterFunction> pFilter = isInitialized() ? build(getFilterFunctions(), name) : nullptr;
    return pFilter ? pFilter : std::make_shared<AnythingFilter>();
}

// Falls back to LevelSort in the same cases; a later saveSetting() then stores the fallback's name
// in place of the unknown one.
std::shared_ptr<SortFunction> makeSort(const std::string& name)
{
    std::shared_ptr<SortFunction> pSort = isInitialized() ? build(getSortFunctions(), name) : nullptr;
    return pSort ? pSort : std::make_shared<LevelSort>();
}

} // namespace

bool List::FilterAdaptor::operator()(const ListItem& item) const
{
    return (!m_additional || m_additional(item)) && (*m_pFilter)(item);
}

List::Selection::Iterator::Iterator(const Selection* pSelection, std::vector<ListItem>::const_iterator at)
    : m_pSelection(pSelection), m_at(at)
{
    // begin() must already stand on an accepted entry; for end() the walk stops at once.
    skip();
}

List::Selection::Iterator& List::Selection::Iterator::operator++()
{
    ++m_at;
    skip();
    return *this;
}

void List::Selection::Iterator::skip()
{
    while (m_at != m_pSelection->m_pEntries->end() && !m_pSelection->m_predicate(*m_at)) {
        ++m_at;
    }
}

void List::create(const std::string& name, ItemContainer& container, SrcCache& cache, const ID& selectedId,
                  Callback&& callback)
{
    auto pList = std::make_shared<List>(name);
    pList->m_pShared->selectedId = selectedId;
    // Levels change in place: a set raised from 0 may pass the unveiling filter now, and level sorts move.
    pList->m_itemSetChanges = container.onChanged.connect(
        [pSelf = pList.get()](const std::vector<std::shared_ptr<ItemSet>>&) { pSelf->invalidate(); });
    // The request's callback owns the list until it is answered but holds the cache weakly, so the
    // cache may go away meanwhile.
    container.request([pList, pCache = cache.getWeakSelf(), callback = std::move(callback)](
                          ResultStatus status, const std::vector<std::shared_ptr<ItemSet>>& sets) {
        pList->onLoadItemSets(status, sets, pCache, callback);
    });
}

List::List(std::string name) : m_name(std::move(name))
{
    loadSetting();
}

void List::onLoadItemSets(ResultStatus status, const std::vector<std::shared_ptr<ItemSet>>& sets,
                          const std::weak_ptr<SrcCache>& pCache, const Callback& callback)
{
    if (status != ResultStatus::Success) {
        callback(nullptr);
    }
    std::vector<ID> ids;
    for (const auto& pSet : sets) {
        m_entries.emplace_back(pSet);
        ids.push_back(pSet->getId());
    }
    invalidate();
    // Without the cache the list is handed out with its entries not joined, so item() finds
    // nothing and isSelected() is false for them.
    const auto pSharedCache = pCache.lock();
    if (!pSharedCache) {
        callback(shared_from_this());
        return;
    }
    pSharedCache->request(std::move(ids),
                          [pSelf = shared_from_this(), callback](
                              ResultStatus srcStatus, const std::vector<std::shared_ptr<SrcItem>>& items) {
                              pSelf->onLoadSrcItems(srcStatus, items, callback);
                          });
}

void List::onLoadSrcItems(ResultStatus status, const std::vector<std::shared_ptr<SrcItem>>& items,
                          const Callback& callback)
{
    if (status != ResultStatus::Success) {
        callback(nullptr);
    }
    for (const auto& pItem : items) {
        const auto entry = std::find_if(m_entries.begin(), m_entries.end(), [&](const ListItem& item) {
            return item.getItemSet()->getId() == pItem->getId();
        });
        if (entry == m_entries.end()) {
            log::push(log::SixthSense, log::Critical, "Assert failed: %s", "iterator is end");
            continue;
        }
        // Each joined entry gets the same shared object, so a setter's change reaches them without
        // a walk over the entries.
        entry->join(pItem, m_pShared);
    }
    m_indexed = false;
    callback(shared_from_this());
}

void List::loadSetting()
{
    ListSetting setting;
    // An empty name skips both the storage and the warning and keeps the defaults of ListSetting.
    if (!m_name.empty() &&
        !LocalStorageUserAccessor::get(kAccountSixthSenseList, {kStorageKey, m_name}, setting)) {
        log::push(log::SixthSense, log::Warning, "Not found setting.");
    }
    m_pFilter = makeFilter(setting.getFilter().name);
    m_pSort = makeSort(setting.getSort().name);
    m_mode = setting.getSort().mode;
    invalidate();
}

void List::saveSetting() const
{
    ListSetting setting;
    setting.setFilter({m_pFilter->getName()});
    setting.setSort({m_pSort->getName(), m_mode});
    if (!m_name.empty()) {
        LocalStorageUserAccessor::set(kAccountSixthSenseList, {kStorageKey, m_name}, setting);
    }
}

List::Selection List::selectItems() const
{
    if (!m_sorted) {
        // The sort may hold lookups made under an earlier rarity, element or level, which would
        // give a wrong order now.
        m_pSort->reset();
        const SortFunction& sort = *m_pSort;
        if (m_mode == Mode::Less) {
            std::stable_sort(m_entries.begin(), m_entries.end(),
                             [&](const ListItem& lhs, const ListItem& rhs) { return sort.less(lhs, rhs); });
        } else {
            std::stable_sort(
                m_entries.begin(), m_entries.end(),
                [&](const ListItem& lhs, const ListItem& rhs) { return sort.greater(lhs, rhs); });
        }
        m_sorted = true;
    }
    m_pFilter->reset();
    return Selection(m_entries, FilterAdaptor(m_pFilter, m_additional));
}

std::size_t List::getSelectedCount() const
{
    return selectedIndex().size();
}

const ListItem* List::getSelectedAt(std::size_t index) const
{
    const std::vector<std::size_t>& selected = selectedIndex();
    return index < selected.size() ? &m_entries[selected[index]] : nullptr;
}

void List::invalidate()
{
    m_sorted = false;
    m_indexed = false;
}

const std::vector<std::size_t>& List::selectedIndex() const
{
    if (!m_indexed) {
        const Selection selection = selectItems();
        m_selected.clear();
        for (auto at = selection.begin(); at != selection.end(); ++at) {
            // Stores positions in m_entries, taken after selectItems() has sorted it: with three
            // entries of which the middle one is refused, m_selected is {0, 2} and
            // getSelectedAt(1) gives the third entry.
            m_selected.push_back(static_cast<std::size_t>(&*at - m_entries.data()));
        }
        m_indexed = true;
    }
    return m_selected;
}

// Setting the value already held keeps the current order and index, which saves a sort.
void List::setAssociatedItemRarity(Rarity rarity)
{
    if (m_pShared->rarity != rarity) {
        m_pShared->rarity = rarity;
        invalidate();
    }
}

void List::setAssociatedItemElement(Element element)
{
    if (m_pShared->element != element) {
        m_pShared->element = element;
        invalidate();
    }
}

void List::setAvailableSkillCount(unsigned count)
{
    if (m_pShared->availableSkillCount != count) {
        m_pShared->availableSkillCount = count;
        invalidate();
    }
}

void List::setSelectedId(ID id)
{
    if (m_pShared->selectedId != id) {
        m_pShared->selectedId = id;
        invalidate();
    }
}

void List::setSortMode(Mode mode)
{
    if (m_mode != mode) {
        m_mode = mode;
        invalidate();
    }
}

// The filter must not be null, since selectItems() and saveSetting() use it unchecked; the same
// holds for setSort().
void List::setFilter(const std::shared_ptr<FilterFunction>& pFilter)
{
    m_pFilter = pFilter;
    invalidate();
}

void List::setSort(const std::shared_ptr<SortFunction>& pSort)
{
    m_pSort = pSort;
    invalidate();
}

// An empty function is allowed and makes FilterAdaptor go straight to the main filter.
void List::setAdditionalFilter(AdditionalFilter filter)
{
    m_additional = std::move(filter);
    invalidate();
}

} // namespace jqv::sixth_sense
