#pragma once

#include <memory>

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
    static std::size_t getPlayerCount();
};

} // namespace flash
} // namespace jqv
