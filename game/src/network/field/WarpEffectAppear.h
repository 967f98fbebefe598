#pragma once

#include "network/field/Appear.h"

namespace jqv {

// A warp point appearing on the field.
class WarpEffectAppear : public Appear {
public:
    // Autoreleased.
    static WarpEffectAppear* create() { return engine::finishCreate(new WarpEffectAppear(), true); }

private:
    WarpEffectAppear() = default;
    ~WarpEffectAppear() override = default;
};

} // namespace jqv
