#pragma once

#include <memory>

namespace jqv {

class Resource;

namespace gui {
class FlashAnimation;
}

// The animation component of a loaded overhead mark, centred, without an end-of-play callback; null
// when the resource gives no animation.
gui::FlashAnimation* makeOverheadAnimation(const std::shared_ptr<Resource>& pResource);

} // namespace jqv
