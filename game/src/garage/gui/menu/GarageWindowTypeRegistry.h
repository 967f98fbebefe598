#pragma once

#include "gui/WindowManager.h"

#include "engine/math/Rect.h"

#include <functional>
#include <string>

namespace jqv::garage {

// The garage windows the menu opens by type name: each name queues the window stack's creation of
// its class over a rectangle. Main thread only.
class GarageWindowTypeRegistry {
public:
    using Created = std::function<void(gui::Window*)>;
    using Creation = std::function<bool(const engine::Rect&, const Created&)>;

    // Registers T (made by `T::create(rect)`) under `typeName`, replacing an earlier registration.
    template <class T> static void add(const std::string& typeName)
    {
        add(typeName, [](const engine::Rect& rect, const Created& created) {
            return gui::WindowManager::createWindow<T>(
                [created](const std::shared_ptr<T>& pWindow) { created(pWindow.get()); }, rect);
        });
    }
    static void add(const std::string& typeName, Creation creation);
    static void remove(const std::string& typeName);
    // The creation of the type, or an empty function when none is registered under that name.
    static Creation find(const std::string& typeName);
};

} // namespace jqv::garage
