#pragma once

#include "item_fusion/FusionEstimation.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv {

class EquipmentIcon;
class FusionGrowExpGauge;
class ItemOne;

namespace gui {
class Button;
class Component;
class Group;
class Image;
class Label;
} // namespace gui

// The panel of the extend confirmation that shows the item the server expects the extension to
// make, against the base item: its icon on its rarity's background, its gauge, the level before and
// after, the level cap after, its category and the marks of what the extension changes.
class FusionExtendSampleItem : public engine::Ref {
public:
    static constexpr const char* kLayoutFile = "gui/fusion/extend/guiFusionExtendSampleItem.lua";
    static constexpr const char* kTextTable = "fusion_texts";
    static constexpr const char* kBeforeLevelKey = "fusion_extend.confirm.beforeLevel";
    static constexpr const char* kAfterLevelKey = "fusion_extend.confirm.afterLevel";

    // Null when the layout, a part or the gauge is missing.
    static FusionExtendSampleItem* create(gui::Component* pParent);

    // Shows the first estimation's item against the base; no estimation leaves the panel unchanged.
    void setupItemInfo(const ItemOne& base, const std::vector<FusionEstimation>& estimations);

    const std::shared_ptr<ItemOne>& getExpectedItem() const { return m_pExpected; }
    gui::Component* getLayout() const { return m_pLayout.get(); }
    gui::Button* getTouchButton() const { return m_pTouchButton; }
    EquipmentIcon* getIcon() const { return m_pIcon.get(); }
    FusionGrowExpGauge* getGauge() const { return m_pGauge.get(); }

protected:
    FusionExtendSampleItem() = default;
    ~FusionExtendSampleItem() override;

private:
    bool init(gui::Component* pParent);
    bool initComponent();
    bool initExpGauge();
    void setupLevels(const ItemOne& base, const ItemOne& expected);
    void setupMarks(const ItemOne& base, const ItemOne& expected);

    engine::RefPtr<FusionGrowExpGauge> m_pGauge;
    std::shared_ptr<EquipmentIcon> m_pIcon;
    std::shared_ptr<ItemOne> m_pExpected;
    gui::Group* m_pGroupEquipmentIcon = nullptr;
    engine::RefPtr<gui::Component> m_pLayout;
    gui::Group* m_pGroupGauge = nullptr;
    gui::Image* m_pBoardBackground = nullptr;
    gui::Image* m_pImageRarityRankUp = nullptr;
    gui::Image* m_pImageLvCapUp = nullptr;
    gui::Image* m_pImagePowerRelease = nullptr;
    gui::Group* m_pGroupLevel = nullptr;
    gui::Label* m_pLabelBeforeLevel = nullptr;
    gui::Label* m_pLabelAfterLevel = nullptr;
    gui::Label* m_pLabelAfterLevelCap = nullptr;
    gui::Button* m_pTouchButton = nullptr;
    gui::Image* m_pImageCategoryIcon = nullptr;
};

} // namespace jqv
