#pragma once

#include "base/utility/MultiID.h"
#include "base/utility/Vector3.h"
#include "field/entity/IFieldDrawable.h"
#include "field/entity/IFieldEntity.h"
#include "field/terrain/ITerrainActor.h"
#include "field/terrain/TerrainAccessor.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace jqv::field {

class FieldTile;

// One map's terrain: its tiles in index order, their level table and the accessor over them. Filled
// and built on the loader thread, then handed to the main thread through its resource's shared
// pointer; plain objects only, nothing here touches the engine.
class FieldTerrain final : public IFieldEntity, public IFieldDrawable {
public:
    static std::shared_ptr<FieldTerrain> create();

    FieldTerrain() = default;
    ~FieldTerrain() override;
    FieldTerrain(const FieldTerrain&) = delete;
    FieldTerrain& operator=(const FieldTerrain&) = delete;

    bool isStatic() const override { return true; }
    void addEntity(std::unique_ptr<IFieldEntity> pEntity) override;
    const Entities* getEntities() const override { return &m_tiles; }
    std::int32_t getEntityType() const override { return kEntityTerrain; }
    engine::Vec2 getPosition() const override { return engine::Vec2(); }
    Coord getCoord() const override { return Coord(); }
    Coord getSize() const override { return m_size; }
    std::uint32_t getLevel() const override { return 0; }
    std::uint32_t getDepthOrder() const override { return 0; }

    MultiID mapFileID() const override { return m_mapFileID; }
    const Entities& entities() const override { return m_tiles; }

    void setMapFileID(const MultiID& id) { m_mapFileID = id; }
    void setSize(const Coord& size) { m_size = size; }
    std::int32_t getAreaID() const { return m_areaID; }
    void setAreaID(std::int32_t areaID) { m_areaID = areaID; }

    // Makes the accessor and settles every tile's level, heights and links.
    void build();
    // Null before `build`.
    FieldTile* tileAt(std::uint32_t index);
    const FieldTile* tileAt(std::uint32_t index) const;
    FieldTile* tileAt(const Coord& coord);
    const FieldTile* tileAt(const Coord& coord) const;
    FieldTile* tileAt(const Vector3& position);
    const FieldTile* tileAt(const Vector3& position) const;
    // The last tile in index order whose shape holds the screen point, or null.
    const FieldTile* tileContains(const engine::Vec2& point) const;
    // The first of the neighbours 3, 5, 4 that is higher than the tile, or null.
    const FieldTile* getScreeningTile(const FieldTile& tile) const;
    const FieldTile* checkScreeningTile(const FieldTile& tile) const;
    // Places the actor once and keeps it, at most once; an empty pointer is ignored.
    void addActor(const std::shared_ptr<ITerrainActor>& pActor);
    void removeActor(const std::shared_ptr<ITerrainActor>& pActor);
    bool hasActor(const std::shared_ptr<ITerrainActor>& pActor) const { return m_actors.count(pActor) != 0; }
    // Places every actor.
    void update(float dt);
    // The actor's screen position from the tile's height, and its drawing priority from the depths
    // of the tile and the tiles around it; nothing for an actor above no existing tile.
    void adjustActorToTerrain(ITerrainActor& actor) const;
    const TerrainAccessor* getAccessor() const { return m_pAccessor.get(); }
    const std::vector<int>& getLevels() const { return m_levels; }
    // Deletes every tile, leaving empty entries.
    void terminate();

private:
    void adjustFootObject(ITerrainActor& actor, const FieldTile& tile) const;

    Entities m_tiles;
    std::vector<int> m_levels;
    std::unique_ptr<TerrainAccessor> m_pAccessor;
    std::unordered_set<std::shared_ptr<ITerrainActor>> m_actors;
    MultiID m_mapFileID;
    Coord m_size;
    std::int32_t m_areaID = 0;
};

} // namespace jqv::field
