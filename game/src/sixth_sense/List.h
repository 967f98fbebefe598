#pragma once

#include "sixth_sense/FilterFunction.h"
#include "sixth_sense/ListItem.h"
#include "sixth_sense/ListSetting.h"
#include "sixth_sense/SortFunction.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

namespace jqv::sixth_sense {

class ItemContainer;
class SrcCache;

// The filtered, sorted list of the player's sixth senses that the views show. Sorting waits for the
// first selection after a change and is stable; filtering happens while the selection is walked.
class List : public std::enable_shared_from_this<List> {
public:
    using Mode = ListSetting::Sort::Mode;
    using AdditionalFilter = std::function<bool(const ListItem&)>;
    using Callback = std::function<void(std::shared_ptr<List>)>;

    // The selection's predicate: the additional filter first, then the filter.
    class FilterAdaptor {
    public:
        FilterAdaptor(std::shared_ptr<FilterFunction> pFilter, AdditionalFilter additional)
            : m_pFilter(std::move(pFilter)), m_additional(std::move(additional))
        {
        }
        bool operator()(const ListItem& item) const;

    private:
        std::shared_ptr<FilterFunction> m_pFilter;
        AdditionalFilter m_additional;
    };

    // The accepted entries in sorted order; it borrows the list's entries.
    class Selection {
    public:
        class Iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = ListItem;
            using difference_type = std::ptrdiff_t;
            using pointer = const ListItem*;
            using reference = const ListItem&;

            Iterator(const Selection* pSelection, std::vector<ListItem>::const_iterator at);
            reference operator*() const { return *m_at; }
            pointer operator->() const { return &*m_at; }
            Iterator& operator++();
            bool operator==(const Iterator& other) const { return m_at == other.m_at; }
            bool operator!=(const Iterator& other) const { return m_at != other.m_at; }

        private:
            void skip();

            const Selection* m_pSelection;
            std::vector<ListItem>::const_iterator m_at;
        };

        Selection(const std::vector<ListItem>& entries, FilterAdaptor predicate)
            : m_pEntries(&entries), m_predicate(std::move(predicate))
        {
        }
        Iterator begin() const { return {this, m_pEntries->begin()}; }
        Iterator end() const { return {this, m_pEntries->end()}; }

    private:
        const std::vector<ListItem>* m_pEntries;
        FilterAdaptor m_predicate;
    };

    // Builds a list from every item set and its source data and hands it to the callback; after a
    // failed request the callback first gets an empty pointer, then the list built from what came.
    static void create(const std::string& name, ItemContainer& container, SrcCache& cache,
                       const ID& selectedId, Callback&& callback);

    // Loads the stored setting of the name; an empty name is never stored.
    explicit List(std::string name);
    virtual ~List() = default;
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    void loadSetting();
    void saveSetting() const;
    Selection selectItems() const;
    // The selection's size and its entry at an index, from an index of the selection that is kept
    // until the order, a filter or the shared data change; past the end there is no entry.
    std::size_t getSelectedCount() const;
    const ListItem* getSelectedAt(std::size_t index) const;

    void setAssociatedItemRarity(Rarity rarity);
    void setAssociatedItemElement(Element element);
    void setAvailableSkillCount(unsigned count);
    void setSelectedId(ID id);
    void setSortMode(Mode mode);
    void setFilter(const std::shared_ptr<FilterFunction>& pFilter);
    void setSort(const std::shared_ptr<SortFunction>& pSort);
    void setAdditionalFilter(AdditionalFilter filter);

    const std::vector<ListItem>& getEntries() const { return m_entries; }
    const std::shared_ptr<ListSharedData>& getSharedData() const { return m_pShared; }
    const std::shared_ptr<FilterFunction>& getFilter() const { return m_pFilter; }
    const std::shared_ptr<SortFunction>& getSort() const { return m_pSort; }
    Mode getSortMode() const { return m_mode; }
    bool isSorted() const { return m_sorted; }
    const std::string& getName() const { return m_name; }

private:
    void invalidate();
    const std::vector<std::size_t>& selectedIndex() const;
    void onLoadItemSets(ResultStatus status, const std::vector<std::shared_ptr<ItemSet>>& sets,
                        const std::weak_ptr<SrcCache>& pCache, const Callback& callback);
    void onLoadSrcItems(ResultStatus status, const std::vector<std::shared_ptr<SrcItem>>& items,
                        const Callback& callback);

    mutable std::vector<ListItem> m_entries;
    std::shared_ptr<ListSharedData> m_pShared = std::make_shared<ListSharedData>();
    std::shared_ptr<FilterFunction> m_pFilter;
    std::shared_ptr<SortFunction> m_pSort;
    AdditionalFilter m_additional;
    Mode m_mode = Mode::Less;
    mutable bool m_sorted = false;
    mutable std::vector<std::size_t> m_selected;
    mutable bool m_indexed = false;
    std::string m_name;
    // The container the list was built from; its changes make the order and the selection stale.
    boost::signals2::scoped_connection m_itemSetChanges;
};

} // namespace jqv::sixth_sense
