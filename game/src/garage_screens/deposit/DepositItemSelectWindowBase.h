#pragma once

#include "item_gui/ItemListWindow.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace jqv {
class ShallowItemInfo;
namespace gui {
class Button;
class Image;
class LabelTTF;
} // namespace gui
} // namespace jqv

namespace jqv::garage {

// The screen on which the player picks inventory items to deposit: the item list window with the
// garage's rules. An item is selectable while the selection is below its maximum and the garage,
// counting the selected items as stored, still has room for one more of its kind (same-item
// capacity) or for one more kind (unique capacity). Decide hands the selection to the garage's
// deposit list. Both garages' windows are this one over `Traits`: the key, the stored item, the
// handler and its adapter, the deposit filter, the deposit list, the garage access, the automatic
// selection predicate, the layout file, texts and keys. Main thread only.
template <class Traits> class DepositItemSelectWindowBase : public ItemListWindow {
public:
    using Key = typename Traits::Key;
    using Item = typename Traits::Item;

    static constexpr std::int32_t kDefaultAutoSelectFlags = 8;
    static constexpr int kDetailButtonFlags = 12;

    // Per garage key: how many the garage stores and how many are selected, and the number of keys
    // with either above 0. Follows the garage's notifications for its whole life.
    class GarageItemsContainSelected : public Traits::Handler {
    public:
        struct CountInfo {
            std::uint32_t stored = 0;
            std::uint32_t selected = 0;
        };

        GarageItemsContainSelected();
        ~GarageItemsContainSelected() override;
        GarageItemsContainSelected(const GarageItemsContainSelected&) = delete;
        GarageItemsContainSelected& operator=(const GarageItemsContainSelected&) = delete;

        void onGarageItemAdded(const Item& item) override;
        void onGarageItemModified(const Item& item) override;
        void onGarageItemRemoved(const Item& item) override;

        // Every selected count 0, the distinct count the garage's number of kinds.
        void clearSelected();
        void addSelected(const Key& key);
        // The key's stored plus selected count; 0 for an unknown key.
        std::uint32_t sumOf(const Key& key) const;
        std::uint32_t getDistinctCount() const { return m_distinctCount; }

    private:
        void setStored(const Key& key, std::uint32_t stored);
        void settleDistinct(std::uint32_t before, std::uint32_t after);

        std::unordered_map<Key, CountInfo, typename Key::Hash> m_counts;
        std::uint32_t m_distinctCount = 0;
    };

    using ItemListWindow::init;
    bool init(const engine::Rect& rect) override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void setOperationEnable(bool enabled) override;
    engine::FiniteTimeAction* createAnimationAction() override;
    void refresh() override;
    void onCompleteItemProtect(bool success) override;
    void onItemAdded(ItemBox& box, const std::vector<uidItemUID>& uids) override;
    void onItemRemoved(ItemBox& box, const std::vector<uidItemUID>& uids) override;
    void onBoxCapacityExtended(ItemBox& box, unsigned capacity) override;

    void onChangeSelectedItem();
    void onChangeGarageItem(const Item& item);
    void onChangeInventoryItem();
    void updateSelectedItemCountView();
    void updateHaveItemCountView();
    void updateGarageItemCountView();

    void onSelectButtonAutoSelect(gui::Component* pSender, gui::EventArgs* pArgs);
    void onHoldButtonAutoSelect(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectButtonDecision(gui::Component* pSender, gui::EventArgs* pArgs);
    void onCloseItemAutoSelectOptionWindow(std::int32_t flags);
    void openSelectedItemListWindow();

    // true when the item passes the deposit filter's capacity part: room in the selection and in
    // the garage for it.
    bool isSelectableByCapacity(const ShallowItemInfo& info) const;
    // The setting's maximum, never above what one move request carries.
    std::uint32_t getSelectableMaxCount() const { return m_selectableMaxCount; }
    const GarageItemsContainSelected& getGarageItemsContainSelected() const { return *m_pCounts; }
    gui::Button* getButtonAutoSelect() const { return m_pButtonAutoSelect; }
    gui::Button* getButtonDecision() const { return m_pButtonDecision; }
    gui::LabelTTF* getLabelSelectItemCount() const { return m_pLabelSelectItemCount; }
    gui::LabelTTF* getLabelHaveItemCount() const { return m_pLabelHaveItemCount; }
    gui::LabelTTF* getLabelHaveItemMaxCount() const { return m_pLabelHaveItemMaxCount; }
    gui::LabelTTF* getLabelGarageItemCount() const { return m_pLabelGarageItemCount; }
    gui::LabelTTF* getLabelGarageItemMaxCount() const { return m_pLabelGarageItemMaxCount; }

protected:
    DepositItemSelectWindowBase() = default;
    ~DepositItemSelectWindowBase() override;

private:
    bool fetchComponents();
    void setupSelection();
    void listenToGarage();
    void countSelection();
    void regreyUnselected();
    void onCloseSelectedItemListWindow(int resultState);

    engine::RefPtr<gui::Component> m_pRoot;
    gui::Button* m_pButtonAutoSelect = nullptr;
    gui::Button* m_pButtonDecision = nullptr;
    gui::Image* m_pImageItemsInfo = nullptr;
    gui::LabelTTF* m_pLabelSelectItemCount = nullptr;
    gui::LabelTTF* m_pLabelHaveItemCount = nullptr;
    gui::LabelTTF* m_pLabelHaveItemMaxCount = nullptr;
    gui::LabelTTF* m_pLabelGarageItemCount = nullptr;
    gui::LabelTTF* m_pLabelGarageItemMaxCount = nullptr;
    std::uint32_t m_selectableMaxCount = 0;
    std::shared_ptr<typename Traits::HandlerImpl> m_pGarageListener;
    bool m_isRecountSuppressed = false;
    bool m_isInventoryChanged = false;
    bool m_isOptionWindowOpen = false;
    std::shared_ptr<GarageItemsContainSelected> m_pCounts;
    // Alive while the window is; what the option window answers through.
    std::shared_ptr<DepositItemSelectWindowBase*> m_pAlive =
        std::make_shared<DepositItemSelectWindowBase*>(this);
};

} // namespace jqv::garage
