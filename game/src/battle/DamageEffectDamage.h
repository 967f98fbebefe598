#pragma once

#include "battle/DamageEffectBase.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Color3B.h"

#include <cstdint>
#include <vector>

namespace jqv {

namespace gui {
class BMFontLabelNumber;
} // namespace gui

// The amount of damage or healing in sprite-sheet digits dropping in from the left over a plate,
// with the effect's special marks beside it.
class DamageEffectDamage : public DamageEffectBase {
public:
    static constexpr float kLargeLabelScale = 0.55f;
    static constexpr float kLabelScale = 0.4f;
    static constexpr float kDigitStep = 0.05f;
    static constexpr std::int32_t kHighValue = 100000;

    // Null when the number label cannot be made.
    static DamageEffectDamage* create(std::int32_t type, int effectClass, int effectId, std::int32_t value,
                                      const std::vector<std::uint32_t>& specialIds, std::uint64_t target,
                                      float delay);
    // The digit sheet of a kind: "heal" digits for healing, "dam" otherwise.
    static std::string getNumberSheetPath(std::int32_t type);
    static std::string getSpecialMarkPath(std::uint32_t id);

    bool isActive() const override { return true; }
    void onActivate() override;

    engine::Color3B calculateDamageNumericColor() const;
    gui::BMFontLabelNumber* getNumberLabel() const { return m_pNumber.get(); }

protected:
    DamageEffectDamage() = default;
    ~DamageEffectDamage() override = default;

private:
    using DamageEffectBase::init;
    bool init(std::int32_t type, int effectClass, int effectId, std::int32_t value,
              const std::vector<std::uint32_t>& specialIds, std::uint64_t target, float delay);
    bool isLarge() const;
    bool isTargetOnOwnSide() const;
    void setupAnimation();
    void runNumberAnimation(float labelScale, float digitStep);
    void animateDigits(float digitStep);
    void animatePlate(engine::Node& plate, float lift, float labelScale) const;
    static void animateSpecialMark(engine::Node& mark, int index, const engine::Vec2& reference);

    engine::RefPtr<gui::BMFontLabelNumber> m_pNumber;
};

} // namespace jqv
