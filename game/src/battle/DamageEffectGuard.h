#pragma once

#include "battle/DamageEffectBase.h"

#include <cstdint>
#include <string>

namespace jqv {

// The guard mark on its plate, sliding in beside the target and shaking before it flies off.
class DamageEffectGuard : public DamageEffectBase {
public:
    static DamageEffectGuard* create(int effectClass, int effectId, std::int32_t value, std::uint64_t target,
                                     float delay);
    static std::string getGuardMarkPath(int effectId);

    bool isActive() const override { return true; }
    void onActivate() override;

protected:
    DamageEffectGuard() = default;
    ~DamageEffectGuard() override = default;

    using DamageEffectBase::init;
    virtual bool init(int effectClass, int effectId);

private:
    void runGuardAnimation();
    static void animateMark(engine::Node& mark);
    static void animatePlate(engine::Node& plate);
};

} // namespace jqv
