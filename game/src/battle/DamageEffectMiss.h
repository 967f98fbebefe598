#pragma once

#include "battle/DamageEffectBase.h"

#include <cstdint>

namespace jqv {

// The miss text, dropping in tilted away from the target's side and sinking a little.
class DamageEffectMiss : public DamageEffectBase {
public:
    static constexpr const char* kTextTable = "battle_texts";
    static constexpr const char* kTextKey = "battle_effect_texts.missText";
    static constexpr float kFontSize = 35.0f;
    static constexpr float kMaxTilt = 20.0f;

    static DamageEffectMiss* create(std::int32_t value, std::uint64_t target, float delay);

    bool isActive() const override { return true; }
    void onActivate() override;

protected:
    DamageEffectMiss() = default;
    ~DamageEffectMiss() override = default;

    bool init() override;

private:
    void runMissAnimation();
};

} // namespace jqv
