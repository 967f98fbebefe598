#pragma once

#include "gui/Scroller.h"
#include "gui/StlScrollDataContainer.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace jqv::gui {
class EventArgs;
}

namespace jqv::garage {

class FilterBase;

// Binds a scroller to the boards of a garage list: builds and recycles the board views on demand,
// keeps each board's selected flag, selected count and gray flag, and reports taps and holds. Both
// garages' lists are this one over their own rows, which `Traits` names: Key, Item, Board, View,
// keyOf(Board), keyOf(Item) and keeps(filter, item). Main thread only.
template <class Traits> class ItemBoardListBase : public engine::Ref {
public:
    using Key = typename Traits::Key;
    using Item = typename Traits::Item;
    using Board = typename Traits::Board;
    using View = typename Traits::View;
    using BoardPtr = std::shared_ptr<Board>;
    using Callback = std::function<void(const BoardPtr&)>;
    using DataContainer = StlScrollDataContainer<std::vector<BoardPtr>>;

    struct SelectedInfo {
        Key id;
        bool selected = false;
        std::uint32_t count = 0;
    };

    static constexpr const char* kStageInAction = "IconStageIn";
    static constexpr float kStageInSeconds = 0.2f;

    bool init();

    void bindScroller(const std::shared_ptr<gui::Scroller>& pScroller);
    void unbindScroller();

    // Replaces the rows shown; nothing is redrawn until `refresh`.
    void setDisplayItems(const std::vector<std::shared_ptr<Item>>& items) { m_displayItems = items; }
    void setDisplayItems(std::vector<std::shared_ptr<Item>>&& items) { m_displayItems = std::move(items); }
    std::vector<std::shared_ptr<Item>>& getDisplayItems() { return m_displayItems; }
    const std::vector<std::shared_ptr<Item>>& getDisplayItems() const { return m_displayItems; }

    // Rebuilds the boards from the rows, scrolls to the top and stages the visible boards in.
    void refresh();
    // Redraws the visible board of the key; nothing when it is not visible.
    void refresh(const Key& id);

    void setSelectedItem(const SelectedInfo& info);
    void setSelectedItems(const std::vector<SelectedInfo>& infos);
    // Every board loses its selected flag; the counts stay.
    void clearSelected();

    void setGrayScaleFilter(std::shared_ptr<FilterBase> pFilter) { m_pGrayScaleFilter = std::move(pFilter); }
    // Recomputes the gray flag of the boards of these keys; nothing is redrawn.
    void setGraySceledItems(const std::vector<Key>& ids);

    void setCallbackSelected(Callback callback) { m_selectedCallback = std::move(callback); }
    void setCallbackHold(Callback callback) { m_holdCallback = std::move(callback); }
    void setTouchEnabled(bool enabled);

    // The first board of the key, or null.
    BoardPtr findModelByID(const Key& id) const;

    const std::vector<BoardPtr>& getBoards() const { return m_pDataContainer->data; }
    const std::shared_ptr<gui::Scroller>& getScroller() const { return m_pScroller; }

protected:
    ItemBoardListBase() = default;
    ~ItemBoardListBase() override = default;

private:
    static engine::Rect calcViewSize(const engine::Vec2& position);
    gui::Scroller::ComponentPtr createView(gui::Scroller::ComponentPtr& pRecycled, std::uint32_t index);
    void onSelectView(const BoardPtr& pModel, gui::EventArgs* pArgs) const;
    void setupModels();
    bool isGray(const std::shared_ptr<Item>& pItem) const;

    // Where the first board of a key is in the data container, and in which rebuild it was placed.
    struct BoardPlace {
        std::size_t index;
        bool placedInOddRebuild;
    };

    std::shared_ptr<gui::Scroller> m_pScroller;
    std::shared_ptr<DataContainer> m_pDataContainer;
    // The first board of each key; its entries are updated in place at each rebuild.
    std::unordered_map<Key, BoardPlace, typename Key::Hash> m_boardIndexByKey;
    bool m_oddRebuild = false;
    std::vector<std::shared_ptr<Item>> m_displayItems;
    Callback m_selectedCallback;
    Callback m_holdCallback;
    std::shared_ptr<FilterBase> m_pGrayScaleFilter;
    // Views that outlive the list (the scroller's pool) reach it only while this lives.
    std::shared_ptr<ItemBoardListBase*> m_pAlive = std::make_shared<ItemBoardListBase*>(this);
};

} // namespace jqv::garage
