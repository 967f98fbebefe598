/*
 * Turns a terrain's tiles into two drawable nodes. build gathers the polygons of each tile's
 * entities into a chip list and a structure list, measures the tiles' extent on the way, then
 * sorts each list by depth key and copies its vertices into the matching node. This class never
 * attaches the nodes to a scene, so removeFromParent checks for a parent first.
 */
#include "field/drawer/FieldTerrainDrawer.h"

#include "base/logging/Log.h"
#include "field/FieldConstant.h"
#include "field/entity/FieldBlock.h"
#include "field/entity/FieldStructure.h"
#include "field/entity/IFieldDrawable.h"
#include "field/terrain/FieldTile.h"
#include "resource/ResourceManager.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace jqv::field {

namespace {

// Borrows its vertices from the terrain's entities, which must stay in place until addAll has
// copied them into a node; the tile serves the error line only.
struct Polygon {
    float key = 0.0f;
    const std::vector<FieldVertex>* pVertices = nullptr;
    Coord tile;
};

// Starts from inverted limits, so the first tile added sets all four edges.
struct Bounds {
    float minX = std::numeric_limits<float>::max();
    // The lowest float is -max(); min() would be the smallest positive normal value.
    float maxX = -std::numeric_limits<float>::max();
    float minY = std::numeric_limits<float>::max();
    float maxTop = -std::numeric_limits<float>::max();
    bool any = false;

    void add(const FieldTile& tile)
    {
        const engine::Vec2 position = tile.getPosition();
        minX = std::min(minX, position.x);
        maxX = std::max(maxX, position.x);
        minY = std::min(minY, position.y);
        // Screen height only raises the top: tiles at (0, 0) and (64, 32), each 10 high, give a
        // box 64 wide and 42 high.
        maxTop = std::max(maxTop, position.y + tile.getScreenHeight());
        any = true;
    }

    engine::Rect rect() const
    {
        // Without a tile the inverted limits would give a negative size, hence the empty box.
        return any ? engine::Rect(minX, minY, maxX - minX, maxTop - minY) : engine::Rect();
    }
};

// The entity type alone decides the cast, so each type value must match its class. Entities of
// other types are passed over, as are chips and structures without vertices.
void collect(const FieldTile& tile, std::vector<Polygon>& chips, std::vector<Polygon>& structures)
{
    for (const std::unique_ptr<IFieldEntity>& pEntity : *tile.getEntities()) {
        const float key = FieldConstant::depthToZ(pEntity->getDepthOrder());
        if (pEntity->getEntityType() == IFieldEntity::kEntityBlock) {
            const FieldChip* pChip = static_cast<const FieldBlock&>(*pEntity).getChip();
            if (pChip && !pChip->getVertices().empty()) {
                chips.push_back(Polygon{key, &pChip->getVertices(), tile.getCoord()});
            }
        } else if (pEntity->getEntityType() == IFieldEntity::kEntityStructure) {
            const auto& vertices = static_cast<const FieldStructure&>(*pEntity).getVertices();
            if (!vertices.empty()) {
                structures.push_back(Polygon{key, &vertices, tile.getCoord()});
            }
        }
    }
}

void addAll(std::vector<Polygon>& polygons, FieldTerrainNode* pNode)
{
    if (!pNode) {
        return;
    }
    // Equal keys keep the order in which they were collected, so overlapping polygons at one depth
    // do not change places between builds.
    std::stable_sort(polygons.begin(), polygons.end(),
                     [](const Polygon& a, const Polygon& b) { return a.key < b.key; });
    for (const Polygon& polygon : polygons) {
        if (!pNode->addConvexhullVertecies(*polygon.pVertices, polygon.key)) {
            log::push(log::Field, log::Error,
                      "FieldTerrainDrawer: a polygon of %zu vertices on tile %s exceeds a batch",
                      polygon.pVertices->size(), polygon.tile.toString().c_str());
        }
    }
}

} // namespace

std::unique_ptr<FieldTerrainDrawer> FieldTerrainDrawer::create()
{
    return std::make_unique<FieldTerrainDrawer>();
}

FieldTerrainDrawer::~FieldTerrainDrawer()
{
    // The plists are released under the map ID that build stored; the check covers a drawer that
    // outlives the resource manager.
    if (ResourceManager::isInitialized()) {
        ResourceManager::unload(
            FieldConstant::getResourceName(FieldConstant::kResourceChipPlist, m_mapFileID));
        ResourceManager::unload(
            FieldConstant::getResourceName(FieldConstant::kResourceObjectPlist, m_mapFileID));
    }
}

bool FieldTerrainDrawer::build(const IFieldDrawable& drawable)
{
    m_mapFileID = drawable.mapFileID();
    m_pChipNode = FieldTerrainNode::create(
        FieldConstant::getResourceName(FieldConstant::kResourceChipTexture, m_mapFileID));
    m_pStructureNode = FieldTerrainNode::create(
        FieldConstant::getResourceName(FieldConstant::kResourceObjectTexture, m_mapFileID));
    std::vector<Polygon> chips;
    std::vector<Polygon> structures;
    Bounds bounds;
    for (const std::unique_ptr<IFieldEntity>& pEntity : drawable.entities()) {
        if (!pEntity || pEntity->getEntityType() != IFieldEntity::kEntityTile) {
            continue;
        }
        const auto& tile = static_cast<const FieldTile&>(*pEntity);
        collect(tile, chips, structures);
        // Polygons are taken from each tile entity, but only tiles that exist stretch the box, so
        // the others do not widen the camera's range.
        if (tile.exists()) {
            bounds.add(tile);
        }
    }
    addAll(chips, m_pChipNode.get());
    addAll(structures, m_pStructureNode.get());
    m_boundingBox = bounds.rect();
    return true;
}

void FieldTerrainDrawer::setVisible(bool visible)
{
    if (m_pChipNode) {
        m_pChipNode->setVisible(visible);
    }
    if (m_pStructureNode) {
        m_pStructureNode->setVisible(visible);
    }
}

void FieldTerrainDrawer::removeFromParent()
{
    for (FieldTerrainNode* pNode : {m_pChipNode.get(), m_pStructureNode.get()}) {
        if (pNode && pNode->getParent()) {
            pNode->removeFromParent();
        }
    }
}

} // namespace jqv::field
