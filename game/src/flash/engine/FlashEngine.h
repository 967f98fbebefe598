#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

namespace jqv {

class FlashPlayer;
class FlashResource;
class FlashSprite;

namespace flash {

// Keeps every player alive while someone else holds it, advances the playing ones once a frame and
// serves flash sprites from a pool.
class Engine {
public:
    static constexpr int kUpdatePriority = 50;

    static void initialize();
    static void terminate();
    static bool isInitialized();
    static void registerPlayer(FlashPlayer* pPlayer);
    static void registerResource(FlashResource* pResource);
    static void unregisterResource(FlashResource* pResource);
    // Null without an engine; the sprite goes back to the pool when its last holder lets go.
    static std::shared_ptr<FlashSprite> newSprite(FlashPlayer* pPlayer);
    // A pooled sprite of a kind derived from the flash sprite; each size of sprite has its own pool.
    template <class T> static std::shared_ptr<T> newSprite(FlashPlayer* pPlayer)
    {
        static_assert(std::is_base_of<FlashSprite, T>::value, "the pool serves flash sprites");
        static_assert(alignof(T) <= alignof(void*), "pool chunks are aligned for pointers");
        return std::static_pointer_cast<T>(newPooledSprite(
            sizeof(T),
            [](void* pMemory, FlashPlayer* pOwner) -> FlashSprite* { return new (pMemory) T(pOwner); },
            pPlayer));
    }
    static std::size_t getPlayerCount();

private:
    using SpritePlacer = FlashSprite* (*)(void* pMemory, FlashPlayer* pPlayer);

    static std::shared_ptr<FlashSprite> newPooledSprite(std::size_t size, SpritePlacer place,
                                                        FlashPlayer* pPlayer);
};

} // namespace flash
} // namespace jqv
