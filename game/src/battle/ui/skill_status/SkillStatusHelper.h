#pragma once

#include "base/utility/MultiID.h"

#include <string>

namespace engine {
class Action;
class Node;
} // namespace engine

namespace jqv::skillStatus {

// The pictures of a skill status and the badge's one-shot animation.
class SkillStatusHelper {
public:
    static std::string getIconPath(const MultiID& id);
    static std::string getBadgePath(const MultiID& id);
    // Tints to white, fades in and shrinks to full size, settles, fades away, then removes the node.
    static engine::Action* generateBadgeAction(engine::Node& badge);
};

} // namespace jqv::skillStatus
