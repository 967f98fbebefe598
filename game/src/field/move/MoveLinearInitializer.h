#pragma once

#include "field/move/MoveInitializer.h"

namespace jqv {

// Sends an actor straight to a point, without asking its mover's permission.
class MoveLinearInitializer final : public MoveInitializer {
public:
    using MoveInitializer::MoveInitializer;

    // 1 when the actor is gone or has no mover, else 0.
    MoveResult moveTo(const engine::Vec2& from, const engine::Vec2& to, float speed) override;
};

} // namespace jqv
