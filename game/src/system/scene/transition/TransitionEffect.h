#pragma once

#include "engine/scene/Node.h"

#include <memory>

namespace jqv {

class Scene;

// What covers the way out of one scene and the way into the next. The scene manager passes the
// scene being left for the way out and the next scene for the way in.
class TransitionEffect : public engine::Node {
public:
    virtual void initializeIn(const std::shared_ptr<Scene>& pScene) = 0;
    virtual void initializeOut(const std::shared_ptr<Scene>& pScene) = 0;
    virtual void startIn(const std::shared_ptr<Scene>& pScene) = 0;
    virtual void startOut(const std::shared_ptr<Scene>& pScene) = 0;
    virtual bool didEnded() const = 0;

protected:
    TransitionEffect() = default;
};

} // namespace jqv
