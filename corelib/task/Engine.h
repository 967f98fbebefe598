#pragma once

#include "corelib/memory/Containers.h"
#include "corelib/object/DynamicSingleton.h"
#include "corelib/object/StringSymbol.h"
#include "corelib/task/DelegateAsArgument1.h"
#include "corelib/task/Scheduler.h"

namespace tavol {

// The process-wide scheduler, pumped by its owner once per frame. It starts
// with the resource manager and the logging service as tasks.
class Engine : public Scheduler, public DynamicSingleton<Engine> {
public:
    static constexpr int TASK_ID_RESOURCE_MANAGER = 10;
    static constexpr int TASK_ID_LOGGING_SERVICE = 20;
    static constexpr int TASK_ID_NETWORK_SERVICE = 30;

    using EventHandler = DelegateAsArgument1<bool, Engine*>;

    Engine();
    ~Engine() override;

    // Handlers run on the thread that pumps the engine; the map has no lock.
    void addEventHandler(const StringSymbol& name, const EventHandler& handler);
    void removeEventHandler(const StringSymbol& name, const EventHandler& handler);
    void executeEventHandler(const StringSymbol& name);
    unsigned int getEventHandlerNum(const StringSymbol& name) const;
    void clearEventHandler(const StringSymbol& name);
    void clearEventHandler();

    // The stored engine; NullPointerException when there is none.
    static Engine& get();

private:
    tavol::multimap<StringSymbol, EventHandler> m_eventHandlers;
};

} // namespace tavol
