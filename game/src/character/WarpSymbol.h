#pragma once

#include "character/Character.h"

namespace jqv::character {

// A warp point on the field, drawn just above what stands at its depth.
class WarpSymbol : public Character {
public:
    static constexpr float kHeight = 8.0f;
    static constexpr float kDepthLift = 0.05f;

    static WarpSymbol* create();

    Type type() const override { return Type::WarpSymbol; }
    void setPositionZ(float z) override;
    void onEnter() override;

protected:
    WarpSymbol() = default;
    ~WarpSymbol() override = default;

private:
    bool initSymbol();
};

} // namespace jqv::character
