/*
 * Advances the registered players each update and hands out the memory pools for sprites. The list
 * holds a reference to each player, and the update drops those that nothing else holds. Players
 * added during the walk wait in m_pending until it ends, so the list does not grow under the loop.
 */
#include "flash/engine/EngineImpl.h"

#include "flash/engine/FlashEngine.h"
#include "flash/player/FlashSprite.h"

#include "engine/loop/Director.h"

namespace jqv::flash {

std::unique_ptr<EngineImpl> EngineImpl::s_instance;
std::shared_ptr<EngineImpl::FlashSpritePool> EngineImpl::s_flashSprites;
std::map<std::size_t, std::shared_ptr<EngineImpl::FlashSpritePool>> EngineImpl::s_derivedSprites;

EngineImpl::EngineImpl()
{
    m_players.reserve(kReservedPlayers);
}

EngineImpl::~EngineImpl() = default;

void EngineImpl::createObjectPool()
{
    s_flashSprites = std::make_shared<FlashSpritePool>(sizeof(FlashSprite), kPoolBlock);
    s_derivedSprites.clear();
}

std::shared_ptr<EngineImpl::FlashSpritePool> EngineImpl::poolFor(std::size_t size)
{
    // Before the pools are created this returns null for derived sizes too; later, kinds of equal
    // size share one pool.
    if (!s_flashSprites || size == sizeof(FlashSprite)) {
        return s_flashSprites;
    }
    std::shared_ptr<FlashSpritePool>& pPool = s_derivedSprites[size];
    if (!pPool) {
        pPool = std::make_shared<FlashSpritePool>(size, kPoolBlock);
    }
    return pPool;
}

void EngineImpl::destroyFlashSprite(const std::shared_ptr<FlashSpritePool>& pPool, FlashSprite* pSprite)
{
    // The destructor has to run first, because the pool writes its free-list link into a returned
    // chunk.
    pSprite->~FlashSprite();
    pPool->free(pSprite);
}

void EngineImpl::add(FlashPlayer* pPlayer)
{
    if (m_updating) {
        m_pending.push_back(PlayerInfo{engine::RefPtr<FlashPlayer>(pPlayer)});
    } else {
        m_players.emplace_back(pPlayer);
    }
}

void EngineImpl::update(float dt)
{
    m_updating = true;
    for (std::size_t i = 0; i < m_players.size();) {
        FlashPlayer* pPlayer = m_players[i].get();
        // The engine's own reference is the only one left: nobody shows or steers this player.
        if (!pPlayer || pPlayer->getReferenceCount() < 2) {
            // The next player moves into slot i, so the index stays where it is; advancing it
            // would skip that player for this update.
            m_players.erase(m_players.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Players in another state stay registered but get no time.
        if (pPlayer->getState() == FlashPlayer::kStatePlaying) {
            pPlayer->update(dt);
        }
        ++i;
    }
    for (PlayerInfo& info : m_pending) {
        m_players.push_back(std::move(info.pPlayer));
    }
    m_pending.clear();
    m_updating = false;
}

} // namespace jqv::flash
