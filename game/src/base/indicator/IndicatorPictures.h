#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace jqv::indicator {

// The pictures the background patch display is made of, drawn by the GUI toolkit: images of
// files and flip animations of sprite-sheet frames.
class IndicatorPictures {
public:
    // Frames of a sheet shown one after another.
    class FlipAnimation {
    public:
        virtual ~FlipAnimation() = default;
        virtual engine::Node* getNode() const = 0;
        // Shows the first of them.
        virtual void setPlayListFrameName(const std::vector<std::string>& frameNames) = 0;
        // From the first frame.
        virtual void play() = 0;
        // On the current frame.
        virtual void stop() = 0;
        virtual void setLoopPlayEnable(bool loop) = 0;
        virtual void setTouchEnabled(bool enabled) = 0;
    };

    virtual ~IndicatorPictures() = default;
    // An autoreleased image as wide as its sprite frame; null when it cannot be made.
    virtual engine::Node* createImage(const std::string& path) = 0;
    // Null when it cannot be made.
    virtual std::shared_ptr<FlipAnimation> createFlipAnimation(const std::string& path,
                                                               float secondsPerFrame) = 0;
};

} // namespace jqv::indicator
