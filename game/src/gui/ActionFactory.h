#pragma once

#include "gui/DummyActionSpawner.h"
#include "gui/IActionSpawner.h"
#include "gui/IEventActionSpawner.h"

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace engine {
class Call;
class FiniteTimeAction;
} // namespace engine

namespace jqv::gui {

// The registry of the named animations that screens run on their parts. An unknown name gives a
// spawner whose actions are null, so callers check what they get. Lives from the toolkit's start-up
// to its end; main thread only.
class ActionFactory {
public:
    static constexpr int kRegistered = 0;
    static constexpr int kInvalidRegistration = -10;
    static constexpr int kAlreadyRegistered = -100;

    ActionFactory(const ActionFactory&) = delete;
    ActionFactory& operator=(const ActionFactory&) = delete;
    ~ActionFactory();

    // Registers the toolkit's spawners; false (and no factory) when one is refused.
    static bool initialize();
    static void terminate();
    // Null before `initialize`.
    static ActionFactory* getInstance() { return s_pInstance.get(); }

    // 0 once registered; -10 for an empty name or a null spawner; -100 when the name is taken.
    int registerSpawner(const std::string& name, std::unique_ptr<IActionSpawner> pSpawner);
    int registerSpawner(const std::string& name, std::unique_ptr<IEventActionSpawner> pSpawner);
    // Registers a new spawner of class T under its name.
    template <class T> int registerSpawner()
    {
        if constexpr (std::is_base_of_v<IEventActionSpawner, T>) {
            return registerSpawner(T::kActionName,
                                   std::unique_ptr<IEventActionSpawner>(std::make_unique<T>()));
        } else {
            return registerSpawner(T::kActionName, std::unique_ptr<IActionSpawner>(std::make_unique<T>()));
        }
    }

    // The spawner of the name, the dummy for an unknown name, null before `initialize`.
    static const IActionSpawner* getActionSpawner(const std::string& name);
    static const IEventActionSpawner* getEventActionSpawner(const std::string& name);
    template <class T> static const T* getEventActionSpawner(const std::string& name)
    {
        return dynamic_cast<const T*>(getEventActionSpawner(name));
    }

    // The action followed by the call; null, logged, when either is missing.
    static engine::FiniteTimeAction* addEndCallback(engine::FiniteTimeAction* pAction,
                                                    engine::Call* pCallback);

private:
    ActionFactory() = default;

    template <class Spawner>
    static int insert(std::unordered_map<std::string, std::unique_ptr<Spawner>>& spawners,
                      const std::string& name, std::unique_ptr<Spawner> pSpawner);

    std::unordered_map<std::string, std::unique_ptr<IActionSpawner>> m_actionSpawners;
    std::unordered_map<std::string, std::unique_ptr<IEventActionSpawner>> m_eventActionSpawners;
    DummyActionSpawner m_dummySpawner;

    static std::unique_ptr<ActionFactory> s_pInstance;
};

} // namespace jqv::gui
