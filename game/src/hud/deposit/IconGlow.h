#pragma once

#include <string>

namespace jqv::gui {
class Component;
class Image;
} // namespace jqv::gui

namespace jqv {

// The glow the deposit tiers and the quest enchants play over a reached or lit icon.
class IconGlow {
public:
    static constexpr unsigned char kOpacity = 180;
    static constexpr float kScaleSeconds = 0.65f;
    static constexpr float kFadeSeconds = 0.6f;

    // An additive copy of the picture centred on the icon; null when the picture does not load.
    static gui::Image* attach(gui::Component& icon, const std::string& path, int zOrder);
    // Swells the glow to (2, 1.7) while it fades out, from full size each time.
    static void play(gui::Image& glow);
};

} // namespace jqv
