/*
 * Keeps every character of the bout in two places, a list in order of arrival and a list for its
 * battle group, each holding a counted reference. Adding and removing go through both, so a lookup
 * by uid, which walks the first, and a walk of a group see the same characters. The raw pointers
 * handed out carry no reference of their own and hold good only while something keeps the
 * character.
 */
#include "battle/BoutCharacterManager.h"

#include "battle/BoutCharacter.h"

#include <algorithm>

namespace jqv {

namespace {

void eraseFirst(BoutCharacterManager::CharacterList& list, const BoutCharacter* pCharacter)
{
    // The entry is matched by address, not by uid, and the later ones move up, so their indexes
    // drop by one.
    const auto found = std::find_if(list.begin(), list.end(),
                                    [pCharacter](const auto& pEntry) { return pEntry.get() == pCharacter; });
    if (found != list.end()) {
        list.erase(found);
    }
}

} // namespace

BoutCharacterManager* BoutCharacterManager::create()
{
    auto* pManager = new BoutCharacterManager();
    return engine::finishCreate(pManager, pManager->init());
}

bool BoutCharacterManager::init()
{
    m_characters.clear();
    m_groups.clear();
    return true;
}

void BoutCharacterManager::terminate()
{
    m_characters.clear();
    m_groups.clear();
}

void BoutCharacterManager::addCharacter(BoutCharacter* pCharacter)
{
    // For a new group the lookup itself inserts a null entry, and the reference lets the list be
    // put into it in place.
    std::shared_ptr<CharacterList>& pGroup = m_groups[pCharacter->getBattleGroupUID()];
    if (!pGroup) {
        pGroup = std::make_shared<CharacterList>();
    }
    pGroup->emplace_back(pCharacter);
    m_characters.emplace_back(pCharacter);
}

void BoutCharacterManager::removeCharacter(BoutCharacter* pCharacter)
{
    if (!pCharacter) {
        return;
    }
    // The character may hold its last reference here; it stays whole until both lists let go.
    const engine::RefPtr<BoutCharacter> pKeep(pCharacter);
    eraseFirst(m_characters, pCharacter);
    // The uid is read after the first list has let go, which pKeep makes possible.
    const auto group = m_groups.find(pCharacter->getBattleGroupUID());
    if (group != m_groups.end()) {
        eraseFirst(*group->second, pCharacter);
    }
}

BoutCharacter* BoutCharacterManager::getCharacterByIndex(std::size_t index) const
{
    return index < m_characters.size() ? m_characters[index].get() : nullptr;
}

BoutCharacter* BoutCharacterManager::getCharacterByCUID(std::uint64_t uid) const
{
    for (const engine::RefPtr<BoutCharacter>& pCharacter : m_characters) {
        if (pCharacter->getBoutCharUID() == uid) {
            return pCharacter.get();
        }
    }
    return nullptr;
}

const BoutCharacterManager::CharacterList&
BoutCharacterManager::getCharactersByGroup(std::uint64_t group) const
{
    // One shared empty list lets an unknown group be answered by reference without adding an entry
    // to the map.
    static const CharacterList s_none;
    const auto found = m_groups.find(group);
    return found == m_groups.end() ? s_none : *found->second;
}

bool BoutCharacterManager::isSameGroup(std::uint64_t uidA, std::uint64_t uidB) const
{
    if (uidA == uidB) {
        return true;
    }
    const BoutCharacter* pA = getCharacterByCUID(uidA);
    const BoutCharacter* pB = getCharacterByCUID(uidB);
    return pA && pB && pA->getBattleGroupUID() == pB->getBattleGroupUID();
}

bool BoutCharacterManager::isPlayingBattleProduction() const
{
    return std::any_of(m_characters.begin(), m_characters.end(),
                       [](const auto& pCharacter) { return pCharacter->isPlayingBattleProduction(); });
}

} // namespace jqv
