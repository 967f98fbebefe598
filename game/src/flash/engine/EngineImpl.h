#pragma once

#include "flash/player/FlashPlayer.h"
#include "flash/player/FlashSprite.h"

#include "engine/base/RefPtr.h"

#include <boost/pool/pool.hpp>

#include <map>
#include <memory>
#include <vector>

namespace jqv::flash {

// One player registered while an update runs, added once the walk is over.
struct PlayerInfo {
    engine::RefPtr<FlashPlayer> pPlayer;
};

class EngineImpl {
public:
    // Chunks of one sprite's size. A chunk goes back in constant time (an object pool keeps its free
    // list in address order, so that each of its frees walks the list); every sprite's deleter holds
    // the pool, so no sprite is left in it when it goes.
    using FlashSpritePool = boost::pool<boost::default_user_allocator_new_delete>;

    static constexpr std::size_t kReservedPlayers = 1024;
    static constexpr std::size_t kPoolBlock = 1024;

    EngineImpl();
    EngineImpl(const EngineImpl&) = delete;
    EngineImpl& operator=(const EngineImpl&) = delete;
    ~EngineImpl();

    static void createObjectPool();
    // The pool of sprites of the given size: the flash sprites' own, or one made at the first request
    // for a derived kind (the avatar's part sprites); null before `createObjectPool`.
    static std::shared_ptr<FlashSpritePool> poolFor(std::size_t size);
    static void destroyFlashSprite(const std::shared_ptr<FlashSpritePool>& pPool, FlashSprite* pSprite);

    void update(float dt);
    void add(FlashPlayer* pPlayer);
    std::size_t getPlayerCount() const { return m_players.size(); }

    static std::unique_ptr<EngineImpl> s_instance;
    // Shared with every sprite's deleter, so a sprite outliving the engine still has its pool.
    static std::shared_ptr<FlashSpritePool> s_flashSprites;
    // By chunk size, for the kinds derived from the flash sprite.
    static std::map<std::size_t, std::shared_ptr<FlashSpritePool>> s_derivedSprites;

private:
    std::vector<engine::RefPtr<FlashPlayer>> m_players;
    std::vector<PlayerInfo> m_pending;
    bool m_updating = false;
};

} // namespace jqv::flash
