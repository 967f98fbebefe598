#pragma once

#include "gui/Window.h"

namespace jqv {

class ShapeInfo;

namespace battlePvP {

// The black screen of the PvP lobby that fades away to show the fighters' plates.
class PvPLobbyScreen : public gui::Window {
public:
    static constexpr int kBlackTag = 11;
    static constexpr int kPlateTag = 10;
    static constexpr int kPlateZOrder = 10;
    static constexpr float kPlateScale = 0.85f;
    static constexpr float kPlateRaise = 100.0f;

    static PvPLobbyScreen* create();

    // The screen and its black rectangle take the rectangle's size, the screen its origin.
    void setupLayout(const engine::Rect& rectangle, float scale);
    void insertCharacterInfo(int jobId, const ShapeInfo* pShape, int element, bool blue,
                             const engine::Vec2& position, bool fadeOutLater);
    // The black rectangle waits half the duration, fades away in the other half and hides.
    void fadeIn(float duration);
    // Every plate slides away.
    void fadeOut();
    std::size_t getPlateCount() const;

protected:
    PvPLobbyScreen() = default;
    ~PvPLobbyScreen() override = default;

    bool init() override;
};

} // namespace battlePvP
} // namespace jqv
