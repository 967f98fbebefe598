#pragma once

#include "engine/scene/Node.h"

namespace jqv {

// Holds the weather effects: the current one (tag 99) and those still fading out (tag 0).
class WeatherLayer : public engine::Node {
public:
    static constexpr int kCurrentEffectTag = 99;

    static WeatherLayer* create();

    void onExit() override;
    // Drops the effects still fading out and keeps the current one.
    void dumpRemovableWeathers();

protected:
    WeatherLayer() = default;
    ~WeatherLayer() override = default;
};

} // namespace jqv
