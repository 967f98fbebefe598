/*
 * Sets up and tears down the single engine instance and builds sprites in its pools. Initialising
 * schedules the instance's update, and registered players are advanced from there. Without an
 * instance, registering a player does nothing and asking for a sprite gives null.
 */
#include "flash/engine/FlashEngine.h"

#include "flash/engine/EngineImpl.h"
#include "flash/player/FlashSprite.h"

#include "engine/loop/Director.h"

namespace jqv::flash {

void Engine::initialize()
{
    // Ends an earlier run first, so that its scheduled update does not remain with a pointer to a
    // replaced instance.
    terminate();
    EngineImpl::createObjectPool();
    EngineImpl::s_instance = std::make_unique<EngineImpl>();
    EngineImpl* pImpl = EngineImpl::s_instance.get();
    engine::Director::getInstance().getScheduler().scheduleUpdate(pImpl, kUpdatePriority, false,
                                                                  [pImpl](float dt) { pImpl->update(dt); });
}

void Engine::terminate()
{
    if (EngineImpl::s_instance) {
        // Unscheduling comes before the reset, because the scheduled callback holds a raw pointer
        // to the instance.
        engine::Director::getInstance().getScheduler().unscheduleUpdate(EngineImpl::s_instance.get());
        EngineImpl::s_instance.reset();
    }
    // This drops only the engine's share; living sprites keep their pool through their deleters.
    EngineImpl::s_flashSprites.reset();
    EngineImpl::s_derivedSprites.clear();
}

bool Engine::isInitialized()
{
    return EngineImpl::s_instance != nullptr;
}

void Engine::registerPlayer(FlashPlayer* pPlayer)
{
    if (EngineImpl::s_instance && pPlayer) {
        EngineImpl::s_instance->add(pPlayer);
    }
}

void Engine::registerResource(FlashResource*)
{
}

void Engine::unregisterResource(FlashResource*)
{
}

std::shared_ptr<FlashSprite> Engine::newSprite(FlashPlayer* pPlayer)
{
    return newSprite<FlashSprite>(pPlayer);
}

std::shared_ptr<FlashSprite> Engine::newPooledSprite(std::size_t size, SpritePlacer place,
                                                     FlashPlayer* pPlayer)
{
    if (!EngineImpl::s_instance) {
        return nullptr;
    }
    std::shared_ptr<EngineImpl::FlashSpritePool> pPool = EngineImpl::poolFor(size);
    if (!pPool) {
        return nullptr;
    }
    void* pMemory = pPool->malloc();
    if (!pMemory) {
        return nullptr;
    }
    FlashSprite* pSprite = nullptr;
    try {
        pSprite = place(pMemory, pPlayer);
    } catch (...) {
        // No shared pointer owns the chunk yet when construction throws, so it is returned by hand
        // before the exception goes on.
        pPool->free(pMemory);
        throw;
    }
    // The deleter's copy of the pool pointer keeps the pool alive until the last of its sprites is
    // destroyed.
    return std::shared_ptr<FlashSprite>(
        pSprite, [pPool](FlashSprite* pDone) { EngineImpl::destroyFlashSprite(pPool, pDone); });
}

std::size_t Engine::getPlayerCount()
{
    return EngineImpl::s_instance ? EngineImpl::s_instance->getPlayerCount() : 0;
}

} // namespace jqv::flash
