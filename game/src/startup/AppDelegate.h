#pragma once

#include "engine/loop/Application.h"

namespace jqv {

// The game's application: its launch shows the first scene; it reacts to the application
// entering and leaving the background.
class AppDelegate : public engine::Application {
public:
    static constexpr double kAnimationInterval = 1.0 / 60.0;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};

} // namespace jqv
