/*
 * Passes the unload request straight on to the static ResourceManager function.
 */
#include "startup/adapters/network/NetworkResourceManager.h"

#include "resource/ResourceManager.h"

namespace jqv {

void NetworkResourceManager::unloadUnusedResources()
{
    ResourceManager::unloadUnusedResources();
}

} // namespace jqv
