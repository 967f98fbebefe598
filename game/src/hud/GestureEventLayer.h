#pragma once

#include "base/event/EventDispatcher.h"
#include "gui/Component.h"

#include <functional>
#include <memory>
#include <unordered_map>

namespace jqv {

namespace gui {
class Button;
class EventArgs;
} // namespace gui

// Invisible tap areas by area type, whose taps reach the listeners of `event`; the quest
// intermission skips its countdown through area 0.
class GestureEventLayer : public gui::Component {
public:
    enum EventAreaType : int { kEventAreaType_CountSkip = 0 };
    enum EventType : int { kEventType_Tap = 0 };

    using Dispatcher = EventDispatcher<EventType, std::function<void(EventAreaType)>>;
    static Dispatcher event;

    // Null on failure.
    static GestureEventLayer* create();
    static bool initialize();
    static bool isInitialize() { return s_pInstance != nullptr; }
    // Made on first use; null when it cannot be made.
    static GestureEventLayer* getInstance();
    // Takes the layer off its parent and lets go of it.
    static void terminate();

    bool init() override;
    void onExit() override;

    void enableEventArea(EventAreaType type);
    void disableEventArea(EventAreaType type);
    // Null when the type has no area.
    gui::Button* getEventArea(EventAreaType type) const;

    void onTapEventArea(gui::Component* pSender, gui::EventArgs* pArgs);

protected:
    GestureEventLayer() = default;
    ~GestureEventLayer() override = default;

private:
    void removeArea(gui::Button* pButton);

    static engine::RefPtr<GestureEventLayer> s_pInstance;

    std::unordered_map<int, std::shared_ptr<gui::Button>> m_areas;
};

} // namespace jqv
