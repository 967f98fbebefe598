#pragma once

#include "sprite/Sprite.h"

namespace jqv {

// The short marker flash where the player lifted a finger on the field.
class FieldTouchEffect : public Sprite {
public:
    static constexpr const char* kPicturePath = "map/ui/marker.png";
    static constexpr float kDuration = 0.2f;
    static constexpr float kGrowth = 3.0f;

    // Null when the picture cannot be loaded.
    static FieldTouchEffect* create();

    void onEnter() override;
    void onExit() override;
    // Scales the sprite and keeps the scale as the one every flash starts from.
    void setScale(float scale) override;
    float getBaseScale() const { return m_baseScale; }
    // Plays the flash once from the start, cutting short one still running.
    void setupAction();

protected:
    FieldTouchEffect() = default;
    ~FieldTouchEffect() override = default;

private:
    float m_baseScale = 1.0f;
};

} // namespace jqv
