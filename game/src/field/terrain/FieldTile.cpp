/*
 * Keeps one tile's blocks and structure and derives its level, height and depth from them.
 * setupParam comes first, then the entities, then updateProperties, which takes the top block's
 * values and lets a climbable structure overwrite them across its footprint. Once that is done for
 * the whole terrain, cacheLinks stores the neighbour nodes that can be stepped to, and path
 * searches read those through getLinkNode. The level is also copied to the accessor's table
 * whenever it is settled.
 */
#include "field/terrain/FieldTile.h"

#include "field/FieldConstant.h"
#include "field/entity/FieldBlockBase.h"
#include "field/entity/FieldStructure.h"
#include "field/pathfinding/Node.h"
#include "field/terrain/TerrainAccessor.h"

#include <cstdlib>

namespace jqv::field {

FieldTile::~FieldTile()
{
    clear();
}

void FieldTile::addEntity(std::unique_ptr<IFieldEntity> pEntity)
{
    if (!pEntity) {
        return;
    }
    // Any entity makes the tile exist; a tile that was only set up does not.
    m_exists = true;
    if (pEntity->getEntityType() == kEntityStructure) {
        // Only points into the entity that m_entities owns from the next step on.
        m_pStructure = static_cast<const FieldStructure*>(pEntity.get());
    }
    m_entities.push_back(std::move(pEntity));
}

void FieldTile::setupParam(std::uint32_t index, std::uint32_t x, std::uint32_t y, std::uint32_t depthOrder,
                           bool prohibited, std::uint32_t regionID)
{
    m_index = index;
    m_coord = Coord(static_cast<int>(x), static_cast<int>(y));
    m_depthOrder = depthOrder;
    m_prohibited = prohibited;
    m_regionID = regionID;
    // Starting values from the tile's own depth order; raiseTo may increase them later.
    m_depthPriority = static_cast<float>(depthOrder);
    m_topZ = depthToZOrderOfTop(depthOrder);
    m_screenPosition = FieldConstant::coordToScreen(x, y);
    m_mapPosition = FieldConstant::coordToPosition3(x, y);
    m_pNode = std::make_shared<pathfinding::Node>(this, index);
}

std::shared_ptr<pathfinding::Node> FieldTile::getLinkNode(int slot) const
{
    if (slot < 0 || slot >= kLinkCount) {
        return std::shared_ptr<pathfinding::Node>();
    }
    return m_linksCached ? m_links[static_cast<std::size_t>(slot)] : findLinkNode(slot);
}

// Blocked directions are stored as null, so a separate flag tells a blocked slot from one not yet
// computed.
void FieldTile::cacheLinks()
{
    m_linksCached = false;
    for (int slot = 0; slot < kLinkCount; ++slot) {
        m_links[static_cast<std::size_t>(slot)] = findLinkNode(slot);
    }
    m_linksCached = true;
}

// Slot numbers are the accessor's adjacency numbers. Only the target's prohibition is tested, not
// this tile's own, so links can lead out of a prohibited tile but not into one.
std::shared_ptr<pathfinding::Node> FieldTile::findLinkNode(int slot) const
{
    if (!m_pAccessor) {
        return std::shared_ptr<pathfinding::Node>();
    }
    const FieldTile* pNeighbour = m_pAccessor->getTile(m_coord, slot);
    if (!canMoveTo(pNeighbour, kMaximumLevelDifference, true)) {
        return std::shared_ptr<pathfinding::Node>();
    }
    // A diagonal step must not cut the corner of a tile it could not enter.
    if (slot % 2 == 0) {
        // The slots beside a diagonal are its two straight neighbours: slot 0 tests 7 and 1, slot
        // 4 tests 3 and 5. The added kLinkCount keeps slot 0 from giving -1.
        const FieldTile* pBefore = m_pAccessor->getTile(m_coord, (slot + kLinkCount - 1) % kLinkCount);
        const FieldTile* pAfter = m_pAccessor->getTile(m_coord, (slot + 1) % kLinkCount);
        if (!canMoveTo(pBefore, kMaximumLevelDifference, true) ||
            !canMoveTo(pAfter, kMaximumLevelDifference, true)) {
            return std::shared_ptr<pathfinding::Node>();
        }
    }
    return pNeighbour->m_pNode;
}

// Counts grid steps along both axes: a straight link costs 1 and a diagonal one 2, the same as
// walking round the corner.
float FieldTile::calculateLinkNodeCost(const pathfinding::Node& to) const
{
    const pathfinding::INodeInfo* pInfo = to.getNodeInfo();
    if (!pInfo) {
        return 1.0f;
    }
    const Coord target = pInfo->getCoord();
    const long long dx = std::llabs(static_cast<long long>(target.x) - m_coord.x);
    const long long dy = std::llabs(static_cast<long long>(target.y) - m_coord.y);
    return static_cast<float>(dx + dy);
}

bool FieldTile::contains(const engine::Vec2& point) const
{
    if (!m_exists) {
        return false;
    }
    // Moves the point into the tile's own frame, where x is measured from half a tile width left
    // of the screen position.
    const engine::Vec2 local(point.x - m_screenPosition.x + FieldConstant::kTileWidth * 0.5f,
                             point.y - m_screenPosition.y);
    return FieldConstant::tileContains(local, m_screenHeight);
}

const FieldBlockBase* FieldTile::getTopBlock() const
{
    for (auto entity = m_entities.rbegin(); entity != m_entities.rend(); ++entity) {
        if ((*entity)->getEntityType() == kEntityBlock) {
            return static_cast<const FieldBlockBase*>(entity->get());
        }
    }
    return nullptr;
}

void FieldTile::updatePropertiesByBlock(const FieldBlockBase* pBlock)
{
    if (!pBlock) {
        return;
    }
    m_level = pBlock->getLevel();
    m_screenHeight = pBlock->getTop();
}

void FieldTile::updateProperties(TerrainAccessor* pAccessor)
{
    // The tile's own block goes first, since the structure step may cover this same tile and must
    // have the last word. Without a block, level and height stay as they are.
    updatePropertiesByBlock(getTopBlock());
    if (pAccessor) {
        pAccessor->setHeight(m_index, static_cast<int>(m_level));
    }
    applyStructureHeightToTiles(pAccessor);
}

void FieldTile::applyStructureHeightToTiles(TerrainAccessor* pAccessor)
{
    // Stored before the early return, because findLinkNode needs the accessor on tiles without a
    // structure too.
    m_pAccessor = pAccessor;
    if (!pAccessor || !m_pStructure || !m_pStructure->isClimbable()) {
        return;
    }
    const Coord size = m_pStructure->getSize();
    // The structure sits on the corner with the greatest x and y, and its footprint runs towards
    // lower ones. With size (2,3) on tile (5,7) it covers y 7 to 5 at x 5, then at x 4. A null
    // tile at the map's edge ends the walk; a prohibited tile is skipped but the walk goes on past
    // it.
    FieldTile* pRowStart = this;
    for (int row = 0; row < size.x && pRowStart; ++row) {
        FieldTile* pTile = pRowStart;
        for (int column = 0; column < size.y && pTile; ++column) {
            if (!pTile->m_prohibited) {
                pTile->raiseTo(*m_pStructure, *pAccessor);
            }
            pTile = pAccessor->getTile(pTile->m_coord, kAdjacencyUp);
        }
        pRowStart = pAccessor->getTile(pRowStart->m_coord, kAdjacencyLeft);
    }
}

void FieldTile::raiseTo(const FieldStructure& structure, TerrainAccessor& accessor)
{
    updatePropertiesByBlock(&structure);
    const auto depthOrder = static_cast<float>(structure.getDepthOrder());
    // Depth only grows: a tile at 12 under a structure at 20 becomes 20, one at 25 keeps its own.
    // The level, in contrast, is replaced either way.
    if (m_depthPriority < depthOrder) {
        m_depthPriority = depthOrder;
        m_topZ = depthToZOrderOfTop(structure.getDepthOrder());
    }
    accessor.setHeight(m_index, static_cast<int>(m_level));
}

bool FieldTile::canMoveTo(const FieldTile* pOther, std::int64_t maximumLevelDifference,
                          bool checkProhibition) const
{
    if (!pOther || (checkProhibition && pOther->m_prohibited)) {
        return false;
    }
    const std::int64_t difference =
        static_cast<std::int64_t>(pOther->m_level) - static_cast<std::int64_t>(m_level);
    // Strictly less: with a limit of 2, a step from level 3 to 4 passes and one from 3 to 5 does
    // not.
    return std::llabs(difference) < maximumLevelDifference;
}

void FieldTile::clear()
{
    m_linksCached = false;
    for (std::shared_ptr<pathfinding::Node>& pLink : m_links) {
        pLink.reset();
    }
    // Cleared before the entities, so that it never points to a deleted structure.
    m_pStructure = nullptr;
    m_entities.clear();
}

// Adds a twentieth of depthToZ(1), which sets a tile's top slightly apart from the plain z of the
// same depth.
float FieldTile::depthToZOrderOfTop(std::uint32_t depth)
{
    return FieldConstant::depthToZ(depth) + 0.05f * FieldConstant::depthToZ(1);
}

} // namespace jqv::field
