#pragma once

#include "base/utility/MultiID.h"

#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace jqv {

// What the event scene needs of the story's skit player: a node that plays one skit script and
// reports its end.
class SkitScenePlayer : public engine::Node {
public:
    // False when the player is not ready or the script fails.
    virtual bool setSkitEvent(const std::string& script, std::function<void()> onFinish,
                              const std::string& playerName, const MultiID& bgm) = 0;
    virtual void play() = 0;
    virtual bool isPlaying() const = 0;
    virtual void skip() = 0;
};

} // namespace jqv
