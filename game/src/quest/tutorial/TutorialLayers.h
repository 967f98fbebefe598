#pragma once

#include <cstdint>

namespace engine {
class Node;
struct Rect;
} // namespace engine

namespace jqv {

// The tutorial's two overlays: one in the scene's own coordinates, one above the HUD.
class TutorialLayers {
public:
    virtual ~TutorialLayers() = default;

    // The new layer; the caller adds it to its scene.
    virtual engine::Node* createTutorialLayer(bool flag) = 0;
    virtual void removeTutorialLayer() = 0;
    virtual engine::Node* createUITutorialLayer() = 0;
    virtual void removeUITutorialLayer() = 0;
    virtual void setTutorialMaskInfo(bool show, const engine::Rect& hole, std::uint8_t alpha) = 0;
    virtual void setUITutorialMaskInfo(bool show, const engine::Rect& hole, std::uint8_t alpha) = 0;
};

} // namespace jqv
