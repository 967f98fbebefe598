#pragma once

#include "base/utility/Coord.h"
#include "base/utility/Vector3.h"
#include "field/entity/IFieldEntity.h"
#include "field/pathfinding/INodeInfo.h"

#include "engine/math/Vec2.h"

#include <array>
#include <cstdint>
#include <memory>

namespace jqv {
class FieldBlockBase;
class FieldStructure;
} // namespace jqv

namespace jqv::pathfinding {
class Node;
} // namespace jqv::pathfinding

namespace jqv::field {

class TerrainAccessor;

// One grid position of the terrain: its blocks and structure, level, heights, depth, prohibition
// and region, and its vertex of the path graph. Built on the loader thread, read on the main thread.
class FieldTile final : public IFieldEntity, public pathfinding::INodeInfo {
public:
    static constexpr const char* Tag = "FieldTile";
    static constexpr int kLinkCount = 8;
    // The most levels a step may climb or drop, plus one.
    static constexpr std::int64_t kMaximumLevelDifference = 2;

    FieldTile() = default;
    ~FieldTile() override;
    FieldTile(const FieldTile&) = delete;
    FieldTile& operator=(const FieldTile&) = delete;

    bool isStatic() const override { return true; }
    std::string getTag() const override { return Tag; }
    void addEntity(std::unique_ptr<IFieldEntity> pEntity) override;
    const Entities* getEntities() const override { return &m_entities; }
    std::int32_t getEntityType() const override { return kEntityTile; }
    engine::Vec2 getPosition() const override { return m_screenPosition; }
    Coord getCoord() const override { return m_coord; }
    Coord getSize() const override { return Coord(1, 1); }
    std::uint32_t getLevel() const override { return m_level; }
    std::uint32_t getDepthOrder() const override { return m_depthOrder; }

    int getLinkNodeNum() const override { return kLinkCount; }
    std::shared_ptr<pathfinding::Node> getLinkNode(int slot) const override;
    float calculateLinkNodeCost(const pathfinding::Node& to) const override;
    float calculateHeuristic(const pathfinding::Node&) const override { return 0.0f; }
    Vector3 getNodePos() const override { return m_mapPosition; }

    void setupParam(std::uint32_t index, std::uint32_t x, std::uint32_t y, std::uint32_t depthOrder,
                    bool prohibited, std::uint32_t regionID);
    std::uint32_t index() const { return m_index; }
    std::uint32_t getRegionID() const { return m_regionID; }
    bool exists() const { return m_exists; }
    bool isProhibited() const { return m_prohibited; }
    float getScreenHeight() const { return m_screenHeight; }
    float getDepthPriority() const { return m_depthPriority; }
    float getTopZ() const { return m_topZ; }
    const std::shared_ptr<pathfinding::Node>& getNode() const { return m_pNode; }
    // The screen point `point` lies on the tile's shape; false for a tile that does not exist.
    bool contains(const engine::Vec2& point) const;
    // The last block, or null.
    const FieldBlockBase* getTopBlock() const;
    const FieldStructure* getStructure() const { return m_pStructure; }
    void updatePropertiesByBlock(const FieldBlockBase* pBlock);
    void updateProperties(TerrainAccessor* pAccessor);
    void applyStructureHeightToTiles(TerrainAccessor* pAccessor);
    // Settles the links once every level is final: levels and prohibitions never change after the
    // terrain's build, so the searches read them without the tests.
    void cacheLinks();
    // Levels compare in 64 bits: they are unsigned and a step down must not wrap.
    bool canMoveTo(const FieldTile* pOther, std::int64_t maximumLevelDifference, bool checkProhibition) const;
    void clear();

    static float depthToZOrderOfTop(std::uint32_t depth);

private:
    std::shared_ptr<pathfinding::Node> findLinkNode(int slot) const;
    void raiseTo(const FieldStructure& structure, TerrainAccessor& accessor);

    Entities m_entities;
    const FieldStructure* m_pStructure = nullptr;
    engine::Vec2 m_screenPosition;
    float m_screenHeight = 0.0f;
    bool m_prohibited = false;
    bool m_exists = false;
    Vector3 m_mapPosition;
    std::uint32_t m_index = 0;
    Coord m_coord;
    std::uint32_t m_level = 0;
    std::uint32_t m_depthOrder = 0;
    std::uint32_t m_regionID = 0;
    float m_depthPriority = 0.0f;
    float m_topZ = 0.0f;
    TerrainAccessor* m_pAccessor = nullptr;
    std::shared_ptr<pathfinding::Node> m_pNode;
    std::array<std::shared_ptr<pathfinding::Node>, kLinkCount> m_links;
    bool m_linksCached = false;
};

} // namespace jqv::field
