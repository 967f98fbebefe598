#pragma once

#include "network/port/FeaturePorts.h"

#include "engine/math/Vec2.h"

namespace jqv {

// The field chat window as the battle's screens make room for it. Without the window its resize
// button sits at the origin and nothing moves.
class BattleChatWindowPort {
public:
    static constexpr const char* kName = "BattleChatWindowPort";

    virtual ~BattleChatWindowPort() = default;

    // The world position of the window's resize button.
    virtual engine::Vec2 getResizeButtonPosition() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return engine::Vec2();
    }
    // Moves the resize button to the height over a quarter of a second.
    virtual void setHeightFixInBattle(int y) { FeaturePorts::logNotWired(kName, __func__); }
    // The room the battle keeps free above the window.
    virtual void setUpperSpace(float space) { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
