#pragma once

#include "base/utility/Coord.h"
#include "field/move/MoveInitializer.h"

#include <cstdint>
#include <list>
#include <memory>

namespace jqv {

namespace field {
class FieldTerrain;
} // namespace field

namespace pathfinding {
class SimpleAStar;
} // namespace pathfinding

// Plans the own player's walk to a tapped tile over the tile graph, replacing an unreachable target
// by the nearest reachable tile on the line back to the player.
class MovePathInitializer final : public MoveInitializer {
public:
    MovePathInitializer(std::weak_ptr<Actor> pActor, std::weak_ptr<pathfinding::SimpleAStar> pSearch)
        : MoveInitializer(std::move(pActor)), m_pSearch(std::move(pSearch))
    {
    }

    // `from` is not used: the walk starts where the actor stands.
    MoveResult moveTo(const engine::Vec2& from, const engine::Vec2& to, float speed) override;

    // The first tile on the line from `to` back to `from` that exists, is free and lies in the
    // region of the tile at `from`; false when there is none or no terrain.
    static bool findPossibleMoveLocation(const Coord& from, const Coord& to, Coord& found);
    // The farthest tile of the path, from its start, that an actor at `position` reaches walking
    // straight; -1 when there is none. `centre` is that tile's centre.
    static std::int32_t findVantagePoint(const std::list<std::int32_t>& path, const engine::Vec2& position,
                                         engine::Vec2& centre);
    // The field's current terrain, or null.
    static std::shared_ptr<field::FieldTerrain> fieldTerrain();

private:
    std::weak_ptr<pathfinding::SimpleAStar> m_pSearch;
};

} // namespace jqv
