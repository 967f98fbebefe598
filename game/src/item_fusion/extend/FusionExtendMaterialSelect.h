#pragma once

#include "item/ItemUID.h"
#include "item_fusion/FusionMaterialSelect.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv::gui {
class Component;
class EventArgs;
} // namespace jqv::gui

namespace jqv {

class FilterBase;
class FusionExtendBaseItem;
class Fusion_Response;
class ItemStatusCalculator;
class ShallowItemInfo;
class WorkingItemInventory;

// The second window of an extend fusion: a tap on a material (one at most, never a protected or
// equipped one) starts the fusion at once.
class FusionExtendMaterialSelect : public FusionMaterialSelect {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/extend/guiFusionExtendMaterialSelect.lua";
    static constexpr const char* kSettingKey = "FusionExtendMaterialSelect_itemlist_setting";
    static constexpr int kStorageCategory = 4;
    // The protect toggle for the base; with the garage deposit buttons for any other item.
    static constexpr int kBaseDetailButtons = 0x4;
    static constexpr int kMaterialDetailButtons = 0x14;

    // Shows the open window for the base, or queues its creation.
    static void createOrOpen(const engine::Rect& rect,
                             const std::shared_ptr<WorkingItemInventory>& pInventory, uidItemUID base,
                             const std::shared_ptr<ItemStatusCalculator>& pCalculator);
    // Null when the layout, a part, the base item or the calculator is missing.
    static FusionExtendMaterialSelect* create(const engine::Rect& rect,
                                              const std::shared_ptr<WorkingItemInventory>& pInventory,
                                              uidItemUID base,
                                              const std::shared_ptr<ItemStatusCalculator>& pCalculator);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, uidItemUID base,
              const std::shared_ptr<ItemStatusCalculator>& pCalculator);

    void setBaseItemUID(uidItemUID uid);
    bool setupItemBase();

    void onSelectBoardOne(engine::Ref* pObject) override;
    void onTapBaseSelect(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapHoldBaseSelect(gui::Component* pSender, gui::EventArgs* pArgs);

    void openExtendConfirm();
    void onTapConfirmYes();
    void onTapConfirmRarity(int action);
    void onTapConfirmNo();
    void closeExtendConfirm();
    void openExtendResult(const Fusion_Response& answer);
    void onTapResultOK();

    FusionExtendBaseItem* getBaseItem() const { return m_pBaseItem.get(); }

protected:
    explicit FusionExtendMaterialSelect(std::shared_ptr<WorkingItemInventory> pInventory);
    ~FusionExtendMaterialSelect() override = default;

    bool initOwnParts(const gui::Component& root) override;
    void addOwnEvents() override {}
    void removeOwnEvents() override;
    std::vector<std::shared_ptr<ShallowItemInfo>> listItems(const TabChoice& tab) const override;
    std::shared_ptr<FilterBase> grayScaleFilter() const override;
    void afterSelectionChange() override;
    void setupBaseViewMode(EquipmentBoardOneView::ViewMode mode) override;
    std::uint32_t baseCost() const override;
    bool isDepositOffered(uidItemUID uid) const override;
    void goBack() override;
    void openConfirm() override;
    void closeConfirm() override;
    void reenableConfirm() override;
    void openResult(const Fusion_Response& answer) override;

private:
    std::shared_ptr<FilterBase> m_pGrayScaleFilter;
    engine::RefPtr<FusionExtendBaseItem> m_pBaseItem;
};

} // namespace jqv
