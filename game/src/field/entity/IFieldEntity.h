#pragma once

#include "base/utility/Coord.h"

#include "engine/math/Vec2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

// Everything placed on the terrain: the terrain holds its tiles, a tile its blocks and structure.
class IFieldEntity {
public:
    enum EntityType : std::int32_t {
        kEntityTerrain = 0,
        kEntityTile = 2,
        kEntityBlock = 3,
        kEntityStructure = 4,
    };
    using Entities = std::vector<std::unique_ptr<IFieldEntity>>;

    virtual bool isStatic() const = 0;
    virtual std::string getTag() const { return "FieldEntity"; }
    virtual ~IFieldEntity() = default;
    // Takes the entity where the receiver keeps children; drops it otherwise.
    virtual void addEntity(std::unique_ptr<IFieldEntity> pEntity) = 0;
    // Null for an entity without children.
    virtual const Entities* getEntities() const = 0;
    virtual std::int32_t getEntityType() const = 0;
    virtual engine::Vec2 getPosition() const = 0;
    virtual Coord getCoord() const = 0;
    virtual Coord getSize() const = 0;
    virtual std::uint32_t getLevel() const = 0;
    virtual std::uint32_t getDepthOrder() const = 0;

protected:
    IFieldEntity() = default;
    IFieldEntity(const IFieldEntity&) = default;
    IFieldEntity& operator=(const IFieldEntity&) = default;
};

} // namespace jqv
