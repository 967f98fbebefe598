#pragma once

#include "item/ItemBoxEventHandler.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Image;
class LabelTTF;
} // namespace jqv::gui

namespace jqv::garage {

// The take-out list of a garage: the list window with selection rules. A tap chooses a kind, one
// item or, through the count select window, one or as many as fit; the selection holds at most
// the selectable count (the smaller of the configured maximum, never above one request's entries,
// and the inventory's free space). The decision opens the take-out list; its done answer rebuilds
// the list. Both garages' windows are this one over their own list window, which `Traits` names:
// ListWindow, Key, Board, Copy and copy(), GarageHandler and makeGarageHandler(function), the
// layout, failure texts and the settings key of the maximum. Main thread only.
template <class Traits> class TakeOutItemSelectWindowBase : public Traits::ListWindow {
public:
    using ListWindow = typename Traits::ListWindow;
    using Key = typename Traits::Key;
    using Board = typename Traits::Board;

    static constexpr e_ItemBoxType kInventoryBox = static_cast<e_ItemBoxType>(100);

    // An inventory observer that calls its function when items come or go.
    class ItemBoxEventHandlerImpl : public ItemBoxEventHandler {
    public:
        explicit ItemBoxEventHandlerImpl(std::function<void()> function) : m_function(std::move(function)) {}
        void onItemAdded(ItemBox& /*box*/, const std::vector<uidItemUID>& /*uids*/) override { m_function(); }
        void onItemRemoved(ItemBox& /*box*/, const std::vector<uidItemUID>& /*uids*/) override
        {
            m_function();
        }

    private:
        std::function<void()> m_function;
    };

    using ListWindow::init;
    bool init(const engine::Rect& rect) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    engine::FiniteTimeAction* createAnimationAction() override;
    void onSelectGarageItemBoardOne(std::shared_ptr<Board> pBoard) override;
    void onChangedSelectedItem() override;

    void updateSelectableItemCount();
    void updateSelectedItemCountView();
    void updateGarageItemCountView();
    void updateHaveItemCountView();
    void onChangeInventoryItem() { m_inventoryChanged = true; }
    void onSelectButtonDecision(gui::Component* pSender, gui::EventArgs* pArgs);

    unsigned getSelectableMaxCount() const { return m_selectableMaxCount; }
    // The settings table's selectable maximum, within what one move request carries.
    static unsigned readSelectableMaxCount();
    unsigned getSelectableCount() const { return m_selectableCount; }
    // How many more items the selection may take; 0 once it is full or over.
    unsigned getRemainingRoom() const;
    gui::Button* getButtonDecision() const { return m_pButtonDecision; }
    gui::LabelTTF* getLabelSelectItemCount() const { return m_pLabelSelectItemCount; }
    gui::LabelTTF* getLabelHaveItemCount() const { return m_pLabelHaveItemCount; }
    gui::LabelTTF* getLabelHaveItemMaxCount() const { return m_pLabelHaveItemMaxCount; }
    gui::LabelTTF* getLabelGarageItemCount() const { return m_pLabelGarageItemCount; }
    gui::LabelTTF* getLabelGarageItemMaxCount() const { return m_pLabelGarageItemMaxCount; }

protected:
    TakeOutItemSelectWindowBase() = default;
    ~TakeOutItemSelectWindowBase() override;

    // The number of items the garage holds of the key; false when it holds none.
    virtual bool findStoredCount(const Key& id, unsigned& count) const = 0;
    // Opens the count select window asking for at most `maximum` of the key.
    virtual void openCountSelectWindow(const Key& id, unsigned maximum) = 0;
    // Opens the take-out list with one entry per selected kind, in display order.
    virtual void openSelectedItemListWindow() = 0;
    // Takes the take-out list's answer: state 1 rebuilds the list.
    void onCloseSelectedItemList(int resultState);

private:
    bool fetchComponents(const gui::Component& layout);
    bool keepsInColour(const Key& id) const;

    engine::RefPtr<gui::Component> m_pLayout;
    gui::Button* m_pButtonDecision = nullptr;
    gui::Image* m_pImageItemsInfo = nullptr;
    gui::LabelTTF* m_pLabelSelectItemCount = nullptr;
    gui::LabelTTF* m_pLabelHaveItemCount = nullptr;
    gui::LabelTTF* m_pLabelHaveItemMaxCount = nullptr;
    gui::LabelTTF* m_pLabelGarageItemCount = nullptr;
    gui::LabelTTF* m_pLabelGarageItemMaxCount = nullptr;
    unsigned m_selectableMaxCount = 0;
    unsigned m_selectableCount = 0;
    bool m_inventoryChanged = false;
    // The selected keys, kept beside the selection so that the gray rule needs no walk of it.
    std::unordered_set<Key, typename Key::Hash> m_selectedKeys;
    std::unique_ptr<typename Traits::GarageHandler> m_pGarageHandler;
    std::unique_ptr<ItemBoxEventHandlerImpl> m_pInventoryHandler;
};

} // namespace jqv::garage
