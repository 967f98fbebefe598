/*
 * Keeps a list of uid and avatar pairs, searched from the front, and builds bout characters on top
 * of it. createBoutCharacter looks up the uid's avatar, makes and stores one on a miss, and passes
 * it to BoutCharacter::create, so a later call with the same uid reuses it.
 */
#include "battle/BattleCharacterCacher.h"

#include "battle/BoutCharacter.h"
#include "field_avatar/Avatar.h"

#include <algorithm>

namespace jqv {

BattleCharacterCacher* BattleCharacterCacher::create()
{
    auto* pCacher = new BattleCharacterCacher();
    return engine::finishCreate(pCacher, pCacher->initialize());
}

void BattleCharacterCacher::cacheCharacter(std::uint64_t uid, Avatar* pAvatar)
{
    // The first avatar stored for a uid stays until it is removed. This keeps uids unique, which
    // is why removal can stop at its first match.
    if (pAvatar && !getCharacterCache(uid)) {
        m_cache.emplace_back(uid, pAvatar);
    }
}

Avatar* BattleCharacterCacher::getCharacterCache(std::uint64_t uid) const
{
    for (const auto& [cachedUid, pAvatar] : m_cache) {
        if (cachedUid == uid && pAvatar) {
            return pAvatar.get();
        }
    }
    return nullptr;
}

void BattleCharacterCacher::removeCharacterCache(std::uint64_t uid)
{
    const auto found =
        std::find_if(m_cache.begin(), m_cache.end(), [uid](const auto& entry) { return entry.first == uid; });
    if (found != m_cache.end()) {
        m_cache.erase(found);
    }
}

void BattleCharacterCacher::removeAllCache()
{
    m_cache.clear();
}

BoutCharacter* BattleCharacterCacher::createBoutCharacter(std::uint64_t uid, std::uint64_t groupUid,
                                                          const std::string& name,
                                                          std::uint32_t motionObjectId,
                                                          const GmClProto::t_CharShape& shape)
{
    Avatar* pAvatar = getCharacterCache(uid);
    if (!pAvatar) {
        pAvatar = Avatar::create();
        if (!pAvatar) {
            return nullptr;
        }
        // Stored before the bout character is made, so the avatar stays cached whatever
        // BoutCharacter::create returns.
        cacheCharacter(uid, pAvatar);
    }
    return BoutCharacter::create(uid, groupUid, name, pAvatar, static_cast<int>(motionObjectId), shape);
}

} // namespace jqv
