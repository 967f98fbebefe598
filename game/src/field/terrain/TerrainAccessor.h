#pragma once

#include "base/utility/Coord.h"
#include "field/entity/IFieldEntity.h"

#include <array>
#include <cstdint>
#include <vector>

namespace jqv::field {

class FieldTile;

// Directions to a neighbour tile; the even ones are the diagonals, 8 is the tile itself.
enum TileAdjacency : int {
    kAdjacencyUpLeft = 0,
    kAdjacencyUp = 1,
    kAdjacencyUpRight = 2,
    kAdjacencyRight = 3,
    kAdjacencyDownRight = 4,
    kAdjacencyDown = 5,
    kAdjacencyDownLeft = 6,
    kAdjacencyLeft = 7,
    kAdjacencyNone = 8,
};

// Finds a terrain's tiles by index, coordinate or direction, and keeps its level table. Made by the
// terrain's build over the terrain's own lists.
class TerrainAccessor {
public:
    static const std::array<Coord, 9> s_adjacencies;
    // Indexed by 3 dx + dy + 4.
    static const std::array<int, 9> s_adjacencyReverseResolution;

    TerrainAccessor(IFieldEntity::Entities* pTiles, std::vector<int>* pLevels, const Coord& size);

    // Null past the end, or for an entry that is no tile.
    FieldTile* getTile(std::uint32_t index);
    const FieldTile* getTile(std::uint32_t index) const;
    // Null outside 0..W-1 or 0..H-1.
    FieldTile* getTile(const Coord& coord);
    const FieldTile* getTile(const Coord& coord) const;
    FieldTile* getTile(const Coord& coord, int adjacency);
    const FieldTile* getTile(const Coord& coord, int adjacency) const;
    void setHeight(std::uint32_t index, int level);
    const Coord& getSize() const { return m_size; }
    static int calculateAdjacency(const FieldTile& from, const FieldTile& to);

private:
    const FieldTile* findTile(std::uint32_t index) const;
    const FieldTile* findTile(const Coord& coord) const;

    IFieldEntity::Entities* m_pTiles;
    std::vector<int>* m_pLevels;
    Coord m_size;
};

} // namespace jqv::field
