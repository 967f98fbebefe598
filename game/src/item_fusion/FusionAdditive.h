#pragma once

namespace jqv {

namespace gui {
class Component;
}

namespace fusion {

// Draws an image or every slice of a nine-slice image with additive blending (source and
// destination factor one); other components are left as they are.
void makeAdditive(gui::Component& component);

} // namespace fusion
} // namespace jqv
