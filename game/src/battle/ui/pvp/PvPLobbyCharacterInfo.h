#pragma once

#include "gui/Component.h"

namespace jqv {

class ShapeInfo;

namespace battlePvP {

// One fighter's plate in the PvP lobby: background, job, face and element, on the left for the blue
// side and mirrored on the right for the red side.
class PvPLobbyCharacterInfo : public gui::Component {
public:
    static constexpr int kBackgroundTag = 1;
    static constexpr int kJobTag = 2;
    static constexpr int kFaceTag = 3;
    static constexpr int kElementTag = 4;

    // Null without an avatar shape.
    static PvPLobbyCharacterInfo* create(int jobId, const ShapeInfo* pShape, int element, bool blue);

    // The parts slide in one after the other; with `fadeOutLater` the plate leaves again after 2 s.
    void scrollIn(bool fadeOutLater);
    void fadeOut();
    bool isBlue() const { return m_blue; }

protected:
    PvPLobbyCharacterInfo() = default;
    ~PvPLobbyCharacterInfo() override = default;

private:
    using gui::Component::init;
    bool init(int jobId, const ShapeInfo* pShape, int element, bool blue);
    void addPart(gui::Component* pPart, int tag, const engine::Vec2& anchor, const engine::Vec2& position);

    bool m_blue = true;
};

} // namespace battlePvP
} // namespace jqv
