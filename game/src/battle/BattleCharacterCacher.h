#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include "protocol/battle_quest.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace jqv {

class Avatar;
class BoutCharacter;

// The avatars of one battle's characters, kept between its bouts so that a character coming back
// in a later bout arrives dressed and with its motions.
class BattleCharacterCacher : public engine::Ref {
public:
    static BattleCharacterCacher* create();

    bool initialize() { return true; }
    void terminate() { removeAllCache(); }
    // Nothing for a null avatar or a uid that has one.
    void cacheCharacter(std::uint64_t uid, Avatar* pAvatar);
    Avatar* getCharacterCache(std::uint64_t uid) const;
    void removeCharacterCache(std::uint64_t uid);
    void removeAllCache();
    std::size_t getCacheCount() const { return m_cache.size(); }
    // Null when no avatar can be made.
    BoutCharacter* createBoutCharacter(std::uint64_t uid, std::uint64_t groupUid, const std::string& name,
                                       std::uint32_t motionObjectId, const GmClProto::t_CharShape& shape);

protected:
    BattleCharacterCacher() = default;
    ~BattleCharacterCacher() override = default;

private:
    std::vector<std::pair<std::uint64_t, engine::RefPtr<Avatar>>> m_cache;
};

} // namespace jqv
