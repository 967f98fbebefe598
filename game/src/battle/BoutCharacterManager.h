#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace jqv {

class BoutCharacter;

// The characters of one bout in the order they appeared, found by their uid and walked by their
// battle group. A character appears at most once: the bout looks it up before creating it.
class BoutCharacterManager : public engine::Ref {
public:
    using CharacterList = std::vector<engine::RefPtr<BoutCharacter>>;

    static BoutCharacterManager* create();

    bool init();
    void terminate();
    // The character must not be null.
    void addCharacter(BoutCharacter* pCharacter);
    // Nothing for a character that is not here.
    void removeCharacter(BoutCharacter* pCharacter);
    std::size_t getCharacterCount() const { return m_characters.size(); }
    // Null past the end.
    BoutCharacter* getCharacterByIndex(std::size_t index) const;
    BoutCharacter* getCharacterByCUID(std::uint64_t uid) const;
    // Empty for a group no character ever had.
    const CharacterList& getCharactersByGroup(std::uint64_t group) const;
    const CharacterList& getCharacters() const { return m_characters; }
    // True for equal uids even when no such character exists; otherwise both must be here.
    bool isSameGroup(std::uint64_t uidA, std::uint64_t uidB) const;
    bool isPlayingBattleProduction() const;

protected:
    BoutCharacterManager() = default;
    ~BoutCharacterManager() override = default;

private:
    CharacterList m_characters;
    // A group's list stays, possibly empty, until the manager is emptied.
    std::unordered_map<std::uint64_t, std::shared_ptr<CharacterList>> m_groups;
};

} // namespace jqv
