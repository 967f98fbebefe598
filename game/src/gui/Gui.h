#pragma once

#include "engine/math/Size.h"

#include <string>

namespace engine {
class Node;
}

namespace jqv::gui {

// Brings up the action factory and the window manager, once at start-up after the Lua engine exists.
void initialize();
void terminate();

// The portrait size that screens are laid out for.
const engine::Size& GetDefaultDesignSize();
const std::string& GetDefaultFontType();
// The scale of a pressed or selected pictorial button.
float GetDefaultSelectedScale();

enum AdjustNodeSizeAspectType : int {
    // The larger ratio: the screen is filled and the design may overflow it.
    kAdjustNodeSizeAspectCover = 0,
    // The smaller ratio: the whole design is visible.
    kAdjustNodeSizeAspectFit = 1,
};

// The scale that brings the design size to the target size by the aspect rule; 1 for any other rule,
// and a side of the target that is not positive counts as ratio 1.
float CalcAdjustedScale(AdjustNodeSizeAspectType aspect, const engine::Size& design,
                        const engine::Size& target);
// Scales the node to the director's visible area by the aspect rule and centres it there.
void AdjustNodeSize(engine::Node* pNode, AdjustNodeSizeAspectType aspect, const engine::Size& design);
void AdjustNodeSize(engine::Node* pNode, AdjustNodeSizeAspectType aspect);

} // namespace jqv::gui
