#include "field/terrain/FieldTerrain.h"

#include "field/FieldConstant.h"
#include "field/terrain/FieldTile.h"

namespace jqv::field {

std::shared_ptr<FieldTerrain> FieldTerrain::create()
{
    return std::make_shared<FieldTerrain>();
}

FieldTerrain::~FieldTerrain()
{
    terminate();
}

void FieldTerrain::addEntity(std::unique_ptr<IFieldEntity> pEntity)
{
    m_tiles.push_back(std::move(pEntity));
}

void FieldTerrain::build()
{
    m_levels.resize(m_tiles.size(), 0);
    m_pAccessor = std::make_unique<TerrainAccessor>(&m_tiles, &m_levels, m_size);
    for (const std::unique_ptr<IFieldEntity>& pEntity : m_tiles) {
        if (pEntity && pEntity->getEntityType() == kEntityTile) {
            static_cast<FieldTile*>(pEntity.get())->updateProperties(m_pAccessor.get());
        }
    }
}

FieldTile* FieldTerrain::tileAt(std::uint32_t index)
{
    return m_pAccessor ? m_pAccessor->getTile(index) : nullptr;
}

const FieldTile* FieldTerrain::tileAt(std::uint32_t index) const
{
    return m_pAccessor ? static_cast<const TerrainAccessor&>(*m_pAccessor).getTile(index) : nullptr;
}

FieldTile* FieldTerrain::tileAt(const Coord& coord)
{
    return m_pAccessor ? m_pAccessor->getTile(coord) : nullptr;
}

const FieldTile* FieldTerrain::tileAt(const Coord& coord) const
{
    return m_pAccessor ? static_cast<const TerrainAccessor&>(*m_pAccessor).getTile(coord) : nullptr;
}

FieldTile* FieldTerrain::tileAt(const Vector3& position)
{
    return tileAt(FieldConstant::positionToCoord3(position));
}

const FieldTile* FieldTerrain::tileAt(const Vector3& position) const
{
    return tileAt(FieldConstant::positionToCoord3(position));
}

const FieldTile* FieldTerrain::tileContains(const engine::Vec2& point) const
{
    const FieldTile* pFound = nullptr;
    for (const std::unique_ptr<IFieldEntity>& pEntity : m_tiles) {
        if (pEntity && pEntity->getEntityType() == kEntityTile) {
            const auto* pTile = static_cast<const FieldTile*>(pEntity.get());
            if (pTile->contains(point)) {
                pFound = pTile;
            }
        }
    }
    return pFound;
}

const FieldTile* FieldTerrain::getScreeningTile(const FieldTile& tile) const
{
    if (!m_pAccessor) {
        return nullptr;
    }
    const TerrainAccessor& accessor = *m_pAccessor;
    for (const int adjacency : {kAdjacencyRight, kAdjacencyDown, kAdjacencyDownRight}) {
        const FieldTile* pNeighbour = accessor.getTile(tile.getCoord(), adjacency);
        if (pNeighbour && pNeighbour->getLevel() > tile.getLevel()) {
            return pNeighbour;
        }
    }
    return nullptr;
}

const FieldTile* FieldTerrain::checkScreeningTile(const FieldTile& tile) const
{
    if (!m_pAccessor || getScreeningTile(tile)) {
        return &tile;
    }
    const FieldTile* pNeighbour =
        static_cast<const TerrainAccessor&>(*m_pAccessor).getTile(tile.getCoord(), kAdjacencyDownRight);
    return pNeighbour ? pNeighbour : &tile;
}

void FieldTerrain::terminate()
{
    for (std::unique_ptr<IFieldEntity>& pEntity : m_tiles) {
        pEntity.reset();
    }
}

} // namespace jqv::field
