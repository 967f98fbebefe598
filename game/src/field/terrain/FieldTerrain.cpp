/*
 * Owns a map's tiles and places actors on them. Tiles are added in index order and the size is set
 * before build, which lays the accessor over the tile and level lists; the tileAt lookups go
 * through that accessor. Each update projects an actor's map position to the screen, lifts it by
 * the height of the tile below, and takes its drawing priority from that tile or from neighbours
 * in front. Actors are held by shared pointer, while tiles are owned outright.
 */
#include "field/terrain/FieldTerrain.h"

#include "field/FieldConstant.h"
#include "field/Isometric.h"
#include "field/terrain/FieldTile.h"

#include <algorithm>
#include <cmath>

namespace jqv::field {

std::shared_ptr<FieldTerrain> FieldTerrain::create()
{
    return std::make_shared<FieldTerrain>();
}

// Deletes the tiles while the accessor they point to is still alive.
FieldTerrain::~FieldTerrain()
{
    terminate();
}

// The position in this list is the tile's index, x * height + y in the accessor, so the order of
// the calls matters.
void FieldTerrain::addEntity(std::unique_ptr<IFieldEntity> pEntity)
{
    m_tiles.push_back(std::move(pEntity));
}

void FieldTerrain::build()
{
    // One level per list entry, because the accessor ignores writes past the end of this table.
    // The accessor copies m_size, so a later setSize does not reach it.
    m_levels.resize(m_tiles.size(), 0);
    m_pAccessor = std::make_unique<TerrainAccessor>(&m_tiles, &m_levels, m_size);
    for (const std::unique_ptr<IFieldEntity>& pEntity : m_tiles) {
        if (pEntity && pEntity->getEntityType() == kEntityTile) {
            static_cast<FieldTile*>(pEntity.get())->updateProperties(m_pAccessor.get());
        }
    }
    // Structures raise tiles of lower index, so the links wait until every tile is settled.
    for (const std::unique_ptr<IFieldEntity>& pEntity : m_tiles) {
        if (pEntity && pEntity->getEntityType() == kEntityTile) {
            static_cast<FieldTile*>(pEntity.get())->cacheLinks();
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

// Does not stop at the first hit: where shapes overlap, the tile with the highest index wins.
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

// Only a strictly higher neighbour screens; one at the same level does not. The order of the list
// decides which is returned when several are higher.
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

// Picks the tile whose depth a moving actor takes. A screened tile returns itself, so the actor
// stays behind the higher neighbour; otherwise the down-right neighbour is used, for example (5,5)
// for (4,4). At the map's edge it falls back to the tile itself, so the result is never null.
const FieldTile* FieldTerrain::checkScreeningTile(const FieldTile& tile) const
{
    if (!m_pAccessor || getScreeningTile(tile)) {
        return &tile;
    }
    const FieldTile* pNeighbour =
        static_cast<const TerrainAccessor&>(*m_pAccessor).getTile(tile.getCoord(), kAdjacencyDownRight);
    return pNeighbour ? pNeighbour : &tile;
}

void FieldTerrain::addActor(const std::shared_ptr<ITerrainActor>& pActor)
{
    if (!pActor) {
        return;
    }
    // Placed before it is stored, so the actor has a position and priority without waiting for the
    // next update.
    adjustActorToTerrain(*pActor);
    m_actors.insert(pActor);
}

void FieldTerrain::removeActor(const std::shared_ptr<ITerrainActor>& pActor)
{
    if (pActor) {
        m_actors.erase(pActor);
    }
}

void FieldTerrain::update(float)
{
    // The actor set must not change during this loop, since adding or removing could invalidate
    // the iterator.
    for (const std::shared_ptr<ITerrainActor>& pActor : m_actors) {
        adjustActorToTerrain(*pActor);
    }
}

void FieldTerrain::adjustActorToTerrain(ITerrainActor& actor) const
{
    const Vector3 position = actor.getPosition3();
    const FieldTile* pTile = tileAt(FieldConstant::positionToCoord3(position));
    if (!pTile || !pTile->exists()) {
        return;
    }
    // The default priority, which stays for an actor that stands still or whose look-ahead point
    // is off the map.
    actor.setPriority(FieldConstant::depthToInt(pTile->getDepthPriority()), pTile->getTopZ());
    const engine::Vec2 screen = Isometric::mapToScreen(position);
    actor.setPosition(
        engine::Vec2(screen.x, screen.y + pTile->getScreenHeight() + FieldConstant::kTileSideHeight));
    if (actor.hasFootObject()) {
        adjustFootObject(actor, *pTile);
        return;
    }
    if (!actor.isMoving()) {
        return;
    }
    // Looks a quarter tile ahead, so an actor walking down behind a tile is drawn in front of it in time.
    const Vector3 direction = actor.getMoveDirection();
    const float ahead = FieldConstant::gridSizeHalf().x * 0.5f;
    const FieldTile* pAhead =
        tileAt(Vector3(position.x + direction.x * ahead, position.y, position.z + direction.z * ahead));
    if (!pAhead) {
        return;
    }
    // Directions 2 to 6 are up-right round to down-left, and for these the tile ahead counts
    // already. For up-left, up, left, or when the point is still on the same tile, the current
    // tile is kept.
    const int adjacency = TerrainAccessor::calculateAdjacency(*pTile, *pAhead);
    const FieldTile* pChosen =
        adjacency >= kAdjacencyUpRight && adjacency <= kAdjacencyDownLeft ? pAhead : pTile;
    const FieldTile* pShown = checkScreeningTile(*pChosen);
    actor.setPriority(FieldConstant::depthToInt(pShown->getDepthPriority()), pShown->getTopZ());
}

// Raises the priority to the greatest depth and z among the tile and five neighbours, skipping
// higher ones. The accessor is set here, because the caller has already found a tile through it.
void FieldTerrain::adjustFootObject(ITerrainActor& actor, const FieldTile& tile) const
{
    float depth = tile.getDepthPriority();
    float z = tile.getTopZ();
    const FieldTile* pScreening = getScreeningTile(tile);
    const TerrainAccessor& accessor = *m_pAccessor;
    for (const int adjacency :
         {kAdjacencyUpRight, kAdjacencyRight, kAdjacencyDownRight, kAdjacencyDown, kAdjacencyDownLeft}) {
        const FieldTile* pNeighbour = accessor.getTile(tile.getCoord(), adjacency);
        if (!pNeighbour || !pNeighbour->exists() || pNeighbour->getLevel() > tile.getLevel()) {
            continue;
        }
        // Keeps the object behind the screening tile. With the tile at depth 10, neighbours at 11
        // and 14 and the screening tile at 13, the 14 is skipped and 11 is used, if their z values
        // are ordered alike.
        if (pScreening && (pNeighbour->getDepthPriority() >= pScreening->getDepthPriority() ||
                           pNeighbour->getTopZ() >= pScreening->getTopZ())) {
            continue;
        }
        depth = std::max(depth, pNeighbour->getDepthPriority());
        z = std::max(z, pNeighbour->getTopZ());
    }
    constexpr float kEpsilon = 1.1920929e-7f;
    if (std::fabs(depth - tile.getDepthPriority()) > kEpsilon || std::fabs(z - tile.getTopZ()) > kEpsilon) {
        actor.setPriority(FieldConstant::depthToInt(depth), z);
    }
}

// The entries stay as null pointers so that indexes keep their meaning, which is why the loops
// over m_tiles test for null.
void FieldTerrain::terminate()
{
    for (std::unique_ptr<IFieldEntity>& pEntity : m_tiles) {
        pEntity.reset();
    }
}

} // namespace jqv::field
