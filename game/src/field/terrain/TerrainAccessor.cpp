/*
 * Translates indexes, coordinates and directions into tiles, with x * height + y as the index.
 * Coordinate and direction lookups check the map's bounds and end in the index lookup, which also
 * rejects empty entries and other entity types. It owns neither list, so both must outlive it.
 */
#include "field/terrain/TerrainAccessor.h"

#include "field/terrain/FieldTile.h"

#include <cstdlib>

namespace jqv::field {

// Runs round the tile from up-left, so neighbouring numbers are neighbouring directions; the
// corner test in FieldTile::findLinkNode depends on this order.
const std::array<Coord, 9> TerrainAccessor::s_adjacencies = {
    Coord(-1, -1), Coord(0, -1), Coord(1, -1), Coord(1, 0), Coord(1, 1),
    Coord(0, 1),   Coord(-1, 1), Coord(-1, 0), Coord(0, 0),
};

// Inverse of the table above: offset (1,-1) gives 3 - 1 + 4 = 6, and entry 6 is 2, up-right.
const std::array<int, 9> TerrainAccessor::s_adjacencyReverseResolution = {0, 7, 6, 1, 8, 5, 2, 3, 4};

TerrainAccessor::TerrainAccessor(IFieldEntity::Entities* pTiles, std::vector<int>* pLevels, const Coord& size)
    : m_pTiles(pTiles), m_pLevels(pLevels), m_size(size)
{
}

const FieldTile* TerrainAccessor::findTile(std::uint32_t index) const
{
    if (index >= m_pTiles->size()) {
        return nullptr;
    }
    const IFieldEntity* pEntity = (*m_pTiles)[index].get();
    if (!pEntity || pEntity->getEntityType() != IFieldEntity::kEntityTile) {
        return nullptr;
    }
    return static_cast<const FieldTile*>(pEntity);
}

const FieldTile* TerrainAccessor::findTile(const Coord& coord) const
{
    if (coord.x < 0 || coord.x >= m_size.x || coord.y < 0 || coord.y >= m_size.y) {
        return nullptr;
    }
    // On a map of size (10,8), (3,5) is 3 * 8 + 5 = 29. The 64-bit product cannot wrap into a
    // valid index before the size test.
    const std::uint64_t index = static_cast<std::uint64_t>(coord.x) * static_cast<std::uint64_t>(m_size.y) +
                                static_cast<std::uint64_t>(coord.y);
    return index < m_pTiles->size() ? findTile(static_cast<std::uint32_t>(index)) : nullptr;
}

FieldTile* TerrainAccessor::getTile(std::uint32_t index)
{
    return const_cast<FieldTile*>(findTile(index));
}

const FieldTile* TerrainAccessor::getTile(std::uint32_t index) const
{
    return findTile(index);
}

FieldTile* TerrainAccessor::getTile(const Coord& coord)
{
    return const_cast<FieldTile*>(findTile(coord));
}

const FieldTile* TerrainAccessor::getTile(const Coord& coord) const
{
    return findTile(coord);
}

FieldTile* TerrainAccessor::getTile(const Coord& coord, int adjacency)
{
    return const_cast<FieldTile*>(static_cast<const TerrainAccessor*>(this)->getTile(coord, adjacency));
}

const FieldTile* TerrainAccessor::getTile(const Coord& coord, int adjacency) const
{
    // Direction 8 is accepted and has offset (0,0), so it returns the tile at the coordinate
    // itself.
    if (adjacency < 0 || adjacency > kAdjacencyNone) {
        return nullptr;
    }
    const Coord& offset = s_adjacencies[static_cast<std::size_t>(adjacency)];
    // Coordinates at the int limits have no neighbour beyond them.
    const long long x = static_cast<long long>(coord.x) + offset.x;
    const long long y = static_cast<long long>(coord.y) + offset.y;
    if (x < 0 || x >= m_size.x || y < 0 || y >= m_size.y) {
        return nullptr;
    }
    return findTile(Coord(static_cast<int>(x), static_cast<int>(y)));
}

// An index outside the table is ignored.
void TerrainAccessor::setHeight(std::uint32_t index, int level)
{
    if (index < m_pLevels->size()) {
        (*m_pLevels)[index] = level;
    }
}

int TerrainAccessor::calculateAdjacency(const FieldTile& from, const FieldTile& to)
{
    const long long dx = static_cast<long long>(to.getCoord().x) - from.getCoord().x;
    const long long dy = static_cast<long long>(to.getCoord().y) - from.getCoord().y;
    // Tiles more than one step apart give the same answer as identical ones. This test also keeps
    // the table index within 0 to 8.
    if ((dx == 0 && dy == 0) || std::llabs(dx) > 1 || std::llabs(dy) > 1) {
        return kAdjacencyNone;
    }
    return s_adjacencyReverseResolution[static_cast<std::size_t>(3 * dx + dy + 4)];
}

} // namespace jqv::field
