#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what the director draws. Sized to the window; its content origin sits at its
// position and its anchor is (0.5, 0.5), as for layers.
class Scene : public Node {
public:
    static Scene* create();

protected:
    Scene();
};

} // namespace engine
