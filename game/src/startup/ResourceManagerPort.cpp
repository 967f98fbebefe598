/*
 * Forwards the port's single request to the static resource manager.
 */
#include "startup/ResourceManagerPort.h"

#include "resource/ResourceManager.h"

namespace jqv {

void ResourceManagerPort::unloadUnusedResources()
{
    ResourceManager::unloadUnusedResources();
}

} // namespace jqv
