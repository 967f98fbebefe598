/*
 * Finds a configuration by going from the global engine pointer to its resource manager task.
 */
#include "corelib/net/EngineConfig.h"

#include "corelib/property/Config.h"
#include "corelib/resource/ResourceManager.h"
#include "corelib/task/Engine.h"

namespace tavol {

SmartPtr<Config> findEngineConfig(const StringSymbol& name)
{
    Engine* engine = Engine::m_pPtr;
    if (engine == nullptr) {
        return SmartPtr<Config>();
    }
    const SmartPtr<ResourceManager> resources =
        engine->search<ResourceManager>(Engine::TASK_ID_RESOURCE_MANAGER);
    if (!resources) {
        return SmartPtr<Config>();
    }
    // Nothing is cached, so each call sees what is registered at that moment.
    return resources->getResource<Config>(name);
}

} // namespace tavol
