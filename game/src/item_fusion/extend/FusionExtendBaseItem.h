#pragma once

#include "item/ItemUID.h"
#include "item/equipment/board/EquipmentBoardOneView.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>

namespace jqv {

class FusionGrowExpGauge;
class ItemStatusCalculator;
class ShallowItemInfo;

namespace gui {
class Button;
class Component;
class Group;
class Image;
class Label;
} // namespace gui

// The base item panel at the top of the extend screens: its board cell, the rarity background, the
// experience gauge and the extend price. Its three extension marks keep what their layout shows.
class FusionExtendBaseItem : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/extend/guiFusionExtendBaseItem.lua";

    // Null when the layout, a part or the gauge is missing.
    static FusionExtendBaseItem* create(gui::Component* pParent, bool showPoro);

    void setupItemInfo(const ShallowItemInfo& info, const ItemStatusCalculator& calculator);
    void setupCost();
    void setupViewMode(EquipmentBoardOneView::ViewMode mode);

    uidItemUID getItemUID() const { return m_itemUID; }
    std::uint32_t getCost() const { return m_cost; }
    gui::Component* getLayout() const { return m_pLayout.get(); }
    gui::Button* getTouchButton() const { return m_pTouchButton; }
    FusionGrowExpGauge* getGauge() const { return m_pGauge.get(); }
    EquipmentBoardOneView* getBoard() const { return m_pBoard.get(); }

protected:
    FusionExtendBaseItem() = default;
    ~FusionExtendBaseItem() override = default;

private:
    bool init(gui::Component* pParent, bool showPoro);
    bool initComponent();

    engine::RefPtr<gui::Component> m_pLayout;
    engine::RefPtr<FusionGrowExpGauge> m_pGauge;
    engine::RefPtr<EquipmentBoardOneView> m_pBoard;
    uidItemUID m_itemUID = 0;
    std::int32_t m_level = 0;
    std::int32_t m_rarity = 0;
    std::uint32_t m_cost = 0;
    gui::Group* m_pGroupGauge = nullptr;
    gui::Group* m_pGroupEquipmentRecord = nullptr;
    gui::Button* m_pTouchButton = nullptr;
    gui::Label* m_pLabelPoro = nullptr;
    gui::Image* m_pBoardBackground = nullptr;
    gui::Image* m_pImageRarityRankUp = nullptr;
    gui::Image* m_pImageLevelCapUp = nullptr;
    gui::Image* m_pImagePowerRelease = nullptr;
    gui::Image* m_pImagePoro = nullptr;
};

} // namespace jqv
