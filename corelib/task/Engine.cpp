/*
 * Builds a scheduler that begins with two tasks and adds named event handlers to it. The handlers
 * sit in a multimap, so one name can hold several, and running a name calls them in turn with this
 * engine as the argument.
 */
#include "corelib/task/Engine.h"

#include "corelib/logging/LoggingService.h"
#include "corelib/net/SocketStartup.h"
#include "corelib/resource/ResourceManager.h"

namespace tavol {

Engine::Engine() : Scheduler(50)
{
    foundation::SocketStartup();
    add(TASK_ID_RESOURCE_MANAGER, SmartPtr<Task>(new ResourceManager()), 16);
    add(TASK_ID_LOGGING_SERVICE, SmartPtr<Task>(new LoggingService()), 16);
}

Engine::~Engine()
{
    foundation::SocketCleanup();
    clearEventHandler();
    // The base destructor drains too, but only after the engine's own part is gone; draining here
    // lets the tasks take their last steps while it still exists.
    waitUntilAllTaskFinished();
    if (m_pPtr == this) {
        m_pPtr = nullptr;
    }
}

Engine& Engine::get()
{
    return getInstance();
}

void Engine::addEventHandler(const StringSymbol& name, const EventHandler& handler)
{
    m_eventHandlers.emplace(name, handler);
}

void Engine::removeEventHandler(const StringSymbol& name, const EventHandler& handler)
{
    auto range = m_eventHandlers.equal_range(name);
    for (auto entry = range.first; entry != range.second; ++entry) {
        if (entry->second.matches(handler)) {
            // Erasing invalidates the iterator, so the loop ends here. A handler added twice under
            // a name therefore needs two removals.
            m_eventHandlers.erase(entry);
            return;
        }
    }
}

void Engine::executeEventHandler(const StringSymbol& name)
{
    // A copy, so that handlers may add or remove handlers while they run.
    tavol::vector<EventHandler> handlers;
    auto range = m_eventHandlers.equal_range(name);
    for (auto entry = range.first; entry != range.second; ++entry) {
        handlers.push_back(entry->second);
    }
    for (const EventHandler& handler : handlers) {
        // addEventHandler accepts a null delegate, and calling one would dereference its null
        // callable.
        if (!handler.isNull()) {
            handler(this);
        }
    }
}

unsigned int Engine::getEventHandlerNum(const StringSymbol& name) const
{
    return static_cast<unsigned int>(m_eventHandlers.count(name));
}

void Engine::clearEventHandler(const StringSymbol& name)
{
    m_eventHandlers.erase(name);
}

void Engine::clearEventHandler()
{
    m_eventHandlers.clear();
}

} // namespace tavol
