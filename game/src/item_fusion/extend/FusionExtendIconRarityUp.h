#pragma once

#include "item_fusion/extend/FusionExtendIconLevelCapUp.h"

namespace jqv {

// The icon of a raised rarity: an effect plays over the icon, which turns into the item after
// 0.35 s in; at the effect's end the badge fades in and the glow flares.
class FusionExtendIconRarityUp : public FusionExtendIconLevelCapUp {
public:
    static constexpr const char* kUpImagePath = "gui/fusion/extend/evolution04_popup_parts01.png";
    static constexpr const char* kEffectPath = "gui/fusion/extend/effect/evolution_efc.qxan";
    static constexpr float kIconChangeSeconds = 0.35F;
    static constexpr float kBadgeFadeSeconds = 0.1F;

    static FusionExtendIconRarityUp* create(gui::Component* pParent, std::function<void()> endCallback,
                                            const EquipmentIconInfo& before, const EquipmentIconInfo& after);

    void actionStart() override;
    void actionSkip() override;
    void onExit() override;

    EquipmentIcon* getAfterIcon() const { return m_pAfterIcon.get(); }

protected:
    FusionExtendIconRarityUp() = default;
    ~FusionExtendIconRarityUp() override = default;

    void onEffectStarted() override;

private:
    bool initAfterIcon(const EquipmentIconInfo& after);
    void onIconChange();
    void onRarityUpEffextEnd(engine::Ref* pPlayer);
    void onRarityUpFontEffectStart();

    engine::RefPtr<gui::Component> m_pAfterContainer;
    engine::RefPtr<EquipmentIcon> m_pAfterIcon;
};

} // namespace jqv
