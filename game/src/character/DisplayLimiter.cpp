/*
 * Runs the display pass: characters of the managed kinds are sorted by distance, then each is told
 * its distance and whether it is drawn. A separate registry of standing characters per tile feeds
 * the crowding check, with m_tiles giving the order of arrival and m_registered the tile of each
 * CUID. The pass adds to the count and the list without clearing them, so resetDisplayedCharacter
 * has to come before each display.
 */
#include "character/DisplayLimiter.h"

#include "character/Character.h"
#include "field/FieldConstant.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace jqv::character {

namespace {

// The sort key of a live character: NaN distances sort as the farthest.
struct SortKey {
    float distance;
    std::uint64_t cuid;
    std::size_t index;
};

// CUID and then index break ties, so equal distances give the same order every frame and
// characters do not flicker at the limit.
bool comesFirst(const SortKey& a, const SortKey& b)
{
    if (a.distance != b.distance) {
        return a.distance < b.distance;
    }
    if (a.cuid != b.cuid) {
        return a.cuid < b.cuid;
    }
    return a.index < b.index;
}

float sortableDistance(float distance)
{
    // A raw NaN compares unequal to everything, itself included, which would break the strict
    // ordering std::sort requires.
    return std::isnan(distance) ? std::numeric_limits<float>::infinity() : distance;
}

} // namespace

std::size_t DisplayLimiter::CoordHash::operator()(const Coord& coord) const
{
    // In unsigned arithmetic: a shift of a large signed y would overflow.
    const auto x = static_cast<std::uint32_t>(coord.x);
    const auto y = static_cast<std::uint32_t>(coord.y);
    // The low 16 bits of each axis share one word: x = 2, y = 3 gives 2 + 3 * 65536 = 196610.
    // Coordinates that differ only in higher bits share a hash, which costs speed but not
    // correctness.
    return (x & 0xFFFFu) | (y << 16);
}

DisplayLimiter::DisplayLimiter() : m_pDisplayList(std::make_shared<std::vector<Entry>>())
{
    m_pDisplayList->reserve(m_reserve);
}

void DisplayLimiter::resetDisplayedCharacter()
{
    m_displayedCount = 0;
    m_pDisplayList->clear();
    m_pDisplayList->reserve(m_reserve);
}

void DisplayLimiter::resetCoordCharacterTable()
{
    m_tiles.clear();
    m_registered.clear();
}

void DisplayLimiter::attachCharacterToGrid(const Character& character)
{
    // This return comes before the detach below, so a call for a moving character leaves an
    // earlier registration in place.
    if (character.isMoving() || !isLimited(character.type())) {
        return;
    }
    // A second attach moves the registration instead of leaving the first tile's entry behind.
    detachCharacterFromGrid(character);
    const Coord coord = FieldConstant::positionToCoord3(character.getPosition3());
    m_tiles[coord].push_back(character.getCUID());
    m_registered[character.getCUID()] = coord;
}

void DisplayLimiter::detachCharacterFromGrid(const Character& character)
{
    const auto found = m_registered.find(character.getCUID());
    if (found == m_registered.end()) {
        return;
    }
    // Looked up by the stored tile, not the current position, since the character may have moved
    // since it was attached.
    const auto tile = m_tiles.find(found->second);
    if (tile != m_tiles.end()) {
        std::vector<std::uint64_t>& cuids = tile->second;
        cuids.erase(std::remove(cuids.begin(), cuids.end(), character.getCUID()), cuids.end());
        // Empty tiles are erased, so the map does not grow with every tile ever stood on.
        if (cuids.empty()) {
            m_tiles.erase(tile);
        }
    }
    m_registered.erase(found);
}

bool DisplayLimiter::isLimitOfGrid(const std::shared_ptr<Character>& pCharacter) const
{
    if (pCharacter == nullptr || pCharacter->isMoving()) {
        return false;
    }
    const auto tile = m_tiles.find(FieldConstant::positionToCoord3(pCharacter->getPosition3()));
    if (tile == m_tiles.end()) {
        return false;
    }
    const std::vector<std::uint64_t>& cuids = tile->second;
    const auto first = std::find(cuids.begin(), cuids.end(), pCharacter->getCUID());
    if (first == cuids.end()) {
        return false;
    }
    // Counts from the character to the end of the list, itself included. With four on a tile and a
    // limit of 3, the first gets 4 and is over the limit, the second gets 3 and is not: the latest
    // arrivals stay visible.
    return static_cast<std::size_t>(cuids.end() - first) > m_limitPerTile;
}

void DisplayLimiter::display(const CharacterMap& table)
{
    // The table owns every character for the whole pass, so the pass works on shared pointers
    // and sorts precomputed keys.
    std::vector<std::shared_ptr<Character>> candidates;
    std::vector<SortKey> keys;
    candidates.reserve(table.size());
    keys.reserve(table.size());
    for (const auto& entry : table) {
        const std::shared_ptr<Character>& pCharacter = entry.second;
        if (pCharacter == nullptr || !isManaged(pCharacter->type())) {
            continue;
        }
        if (!pCharacter->canDisplay()) {
            // Characters that cannot be displayed are still told so, otherwise they would keep the
            // result of an earlier pass.
            pCharacter->updateMesurementData(CameraMesurementData{0.0f, false, false});
            continue;
        }
        const float distance = m_distance ? m_distance(pCharacter) : 0.0f;
        // The size before the push below is the index this candidate will get, which ties the key
        // to it after sorting.
        keys.push_back(SortKey{distance, pCharacter->getCUID(), candidates.size()});
        candidates.push_back(pCharacter);
    }
    std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
        // NaN is replaced only for the comparison; the key keeps the raw distance, which is what
        // the character and the display list receive.
        return comesFirst(SortKey{sortableDistance(a.distance), a.cuid, a.index},
                          SortKey{sortableDistance(b.distance), b.cuid, b.index});
    });
    // A limit above the reserve is cut to it: 30 stays 30, while 500 becomes 300.
    const unsigned passLimit = std::min(m_limit, m_reserve);
    for (const SortKey& key : keys) {
        const std::shared_ptr<Character>& pCharacter = candidates[key.index];
        // Kinds without a limit are always drawn yet still raise the count. With a limit of 30,
        // ten of them sorted nearer leave room for 20 limited characters.
        const bool displayed =
            !isLimited(pCharacter->type()) || (m_displayedCount < passLimit && !isLimitOfGrid(pCharacter));
        if (displayed) {
            ++m_displayedCount;
            m_pDisplayList->emplace_back(pCharacter, DisplayData{key.distance});
        }
        pCharacter->updateMesurementData(CameraMesurementData{key.distance, displayed, true});
    }
}

bool DisplayLimiter::isManaged(Type type) const
{
    return std::find(m_managedTypes.begin(), m_managedTypes.end(), type) != m_managedTypes.end();
}

bool DisplayLimiter::isLimited(Type type) const
{
    return std::find(m_limitedTypes.begin(), m_limitedTypes.end(), type) != m_limitedTypes.end();
}

} // namespace jqv::character
