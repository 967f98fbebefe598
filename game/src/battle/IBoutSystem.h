#pragma once

#include "engine/math/Rect.h"

#include <cstdint>

namespace engine {
class Layer;
class Node;
} // namespace engine

namespace jqv {

namespace gui {
class Window;
}

class BoutEffectQueue;
class BoutField;
class BoutSequencer;

// One bout as the events and the battle user interface see it.
class IBoutSystem {
public:
    virtual void activate() = 0;
    virtual bool isActivated() const = 0;
    virtual void terminate() = 0;
    virtual std::uint64_t getUID() const = 0;
    // True once the bout finished loading and told the server.
    virtual bool isInitialized() const = 0;
    // True from the start of the result step on.
    virtual bool isFinished() const = 0;
    virtual void startOperative() = 0;
    virtual void setBaseLayer(engine::Layer& layer) = 0;
    virtual void setLowUILayer(gui::Window& window) = 0;
    virtual void setHighUILayer(gui::Window& window) = 0;
    virtual void setWeatherLayer(engine::Node& node) = 0;
    virtual BoutField* getField() = 0;
    // Null before the server starts the sequencer.
    virtual BoutSequencer* getBoutSequencer() = 0;
    virtual const BoutSequencer* getBoutSequencer() const = 0;
    virtual void setContinuePrice(int price) = 0;
    virtual void setOperative(bool operative) = 0;
    virtual bool isOperative() const = 0;
    virtual void goToFinishFlow(bool continuousBattle) = 0;
    // The device's visible area in the bout's 960 x 640 coordinates.
    virtual engine::Rect getVisibleRect() const = 0;
    virtual void requestToPlayEventEnd() = 0;
    virtual std::uint32_t getCurrentBoutBgmID() const = 0;
    // Made at activation; null before.
    virtual BoutEffectQueue* getBoutEffectQueue() = 0;

protected:
    ~IBoutSystem() = default;
};

} // namespace jqv
