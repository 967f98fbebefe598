#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/TouchListener.h"

namespace engine {
class Layer;
}

namespace jqv {

// Hands one-by-one touches to a full-screen entrance scene while its touch flag is set: an engine
// layer keeps the flag but registers no listener of its own.
class SceneTouchListener {
public:
    SceneTouchListener() = default;
    SceneTouchListener(const SceneTouchListener&) = delete;
    SceneTouchListener& operator=(const SceneTouchListener&) = delete;
    ~SceneTouchListener() { detach(); }

    void attach(engine::Layer* pLayer);
    void detach();

private:
    engine::RefPtr<engine::TouchListener> m_pListener;
};

} // namespace jqv
