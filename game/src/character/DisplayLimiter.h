#pragma once

#include "base/utility/Coord.h"
#include "character/Type.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace jqv::character {

class Character;

// Decides once per frame which field characters are drawn: nearest first, other players only
// while the count stays under the limit and no more than three standing players were placed on
// their tile after them.
class DisplayLimiter {
public:
    struct DisplayData {
        float distance = 0.0f;
    };
    struct CoordHash {
        std::size_t operator()(const Coord& coord) const;
    };
    using Entry = std::pair<std::weak_ptr<Character>, DisplayData>;
    using DistanceCalculator = std::function<float(const std::shared_ptr<Character>&)>;
    using CharacterMap = std::unordered_map<std::uint64_t, std::shared_ptr<Character>>;

    static constexpr unsigned kDefaultLimit = 30;
    static constexpr unsigned kLimitPerTile = 3;
    static constexpr unsigned kReserve = 300;

    DisplayLimiter();
    virtual ~DisplayLimiter() = default;

    bool isReachedLimit() const { return m_displayedCount >= m_limit; }
    void resetDisplayedCharacter();
    void resetCoordCharacterTable();
    // A standing character of a limited kind is registered on its tile; again after a move.
    void attachCharacterToGrid(const Character& character);
    void detachCharacterFromGrid(const Character& character);
    // True when more than the per-tile limit of standing players were registered on the
    // character's tile from it on.
    bool isLimitOfGrid(const std::shared_ptr<Character>& pCharacter) const;
    void display(const CharacterMap& table);

    void setLimit(unsigned limit) { m_limit = limit; }
    unsigned getLimit() const { return m_limit; }
    unsigned getDisplayedCount() const { return m_displayedCount; }
    void setDistanceCalculator(DistanceCalculator calculator) { m_distance = std::move(calculator); }
    void setManagedTypes(std::vector<Type> types) { m_managedTypes = std::move(types); }
    void setLimitedTypes(std::vector<Type> types) { m_limitedTypes = std::move(types); }
    // The displayed characters of the last pass, nearest first.
    const std::vector<Entry>& getDisplayList() const { return *m_pDisplayList; }
    std::size_t getDisplayListCapacity() const { return m_pDisplayList->capacity(); }

private:
    bool isManaged(Type type) const;
    bool isLimited(Type type) const;

    unsigned m_displayedCount = 0;
    unsigned m_limit = kDefaultLimit;
    unsigned m_limitPerTile = kLimitPerTile;
    unsigned m_reserve = kReserve;
    std::shared_ptr<std::vector<Entry>> m_pDisplayList;
    DistanceCalculator m_distance;
    std::unordered_map<Coord, std::vector<std::uint64_t>, CoordHash> m_tiles;
    std::unordered_map<std::uint64_t, Coord> m_registered;
    std::vector<Type> m_managedTypes;
    std::vector<Type> m_limitedTypes;
};

} // namespace jqv::character
