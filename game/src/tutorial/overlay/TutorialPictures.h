#pragma once

#include <string>

namespace jqv {

class Sprite;

// The pictures of the tutorial overlays. The players start an overlay again in every frame until it
// shows, so a picture that cannot be loaded would be read, and its failure logged, in every frame: a
// failed picture is remembered until the resources change and is not asked for again until then.
// Main thread.
class TutorialPictures {
public:
    TutorialPictures() = delete;

    // Autoreleased; null, without asking the resources again, for a picture that failed to load
    // since they last changed.
    static Sprite* create(const std::string& path);
};

} // namespace jqv
