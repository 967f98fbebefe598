/*
 * Turns a tapped position into a path over the tile graph and can shorten such a path to straight
 * stretches. `moveTo` checks the mover and both tiles, swaps a target it cannot use for one from
 * `findPossibleMoveLocation`, then lets the search produce tile indices for the mover.
 * `findVantagePoint` works on such an index list and tests with `walksStraight` how far along it
 * an actor can go without turning. The terrain is fetched anew on each call, and the search is
 * held weakly, so either may be gone.
 */
#include "field/move/MovePathInitializer.h"

#include "base/utility/MathUtility.h"
#include "field/Field.h"
#include "field/FieldConstant.h"
#include "field/SingletonHolder.h"
#include "field/actor/Actor.h"
#include "field/move/Mover.h"
#include "field/pathfinding/SimpleAStar.h"
#include "field/terrain/FieldTerrain.h"
#include "field/terrain/FieldTile.h"
#include "field/terrain/TerrainAccessor.h"

#include <array>
#include <cstdlib>
#include <vector>

namespace jqv {

namespace {

constexpr int kWalkBudget = 17;
// Half the side of the square used for a tile in the crossing test, in map units.
constexpr float kHalfCell = 31.112698f;
// Each side ends about 0.31 units short of its corners (31.11 * 0.01), which leaves a small gap
// there. A diagonal exactly through a corner slips through that gap and crosses no side.
constexpr float kEdgeShortening = 0.99f;
// Distance in map units, not a fraction: the walk goes on this far beyond the crossing.
constexpr float kStepInside = 0.9f;
constexpr std::int64_t kMaximumStepLevel = 2;

int signOf(int value)
{
    // Zero counts as positive, which does no harm in `lineBack`: an axis without a difference
    // never collects enough error to step.
    return value < 0 ? -1 : 1;
}

int stepTowards(int from, int to)
{
    return to == from ? 0 : (to > from ? 1 : -1);
}

// The tiles from `to` to `from`, both included, as a line drawn cell by cell.
std::vector<Coord> lineBack(const Coord& from, const Coord& to)
{
    const int dx = std::abs(from.x - to.x);
    const int dy = std::abs(from.y - to.y);
    const int sx = signOf(from.x - to.x);
    const int sy = signOf(from.y - to.y);
    std::vector<Coord> line{to};
    Coord point = to;
    // The longer axis advances on every pass and the shorter one only when the error exceeds a
    // full step. From (0,0) to (3,1) the error starts at 3 and goes to 5, then 7, which is over 6,
    // so y steps too and 1 remains. The line is (3,1), (2,1), (1,0), (0,0).
    if (2 * dx > 2 * dy) {
        int error = dx;
        for (int i = 0; i < dx; ++i) {
            point.x += sx;
            error += 2 * dy;
            if (error > 2 * dx) {
                point.y += sy;
                error -= 2 * dx;
            }
            line.push_back(point);
        }
    } else {
        int error = dy;
        for (int i = 0; i < dy; ++i) {
            point.y += sy;
            error += 2 * dx;
            if (error > 2 * dy) {
                point.x += sx;
                error -= 2 * dy;
            }
            line.push_back(point);
        }
    }
    return line;
}

// The side of a tile's square that the segment from `point` to `goal` crosses first, with the
// crossing; -1 when it crosses none.
int crossedEdge(const engine::Vec2& centre, const engine::Vec2& point, const engine::Vec2& goal,
                engine::Vec2& crossing)
{
    // The order of the corners gives the sides their numbers: 0 at +y, 1 at +x, 2 at -y and 3 at
    // -x. `walksStraight` turns them into neighbour directions, so reordering the corners would
    // send it to the wrong tiles.
    static const std::array<engine::Vec2, 4> kCorners{engine::Vec2(-1.0f, 1.0f), engine::Vec2(1.0f, 1.0f),
                                                      engine::Vec2(1.0f, -1.0f), engine::Vec2(-1.0f, -1.0f)};
    for (int i = 0; i < 4; ++i) {
        engine::Vec2 a = centre + kCorners[static_cast<std::size_t>(i)] * kHalfCell;
        engine::Vec2 b = centre + kCorners[static_cast<std::size_t>((i + 1) % 4)] * kHalfCell;
        const engine::Vec2 middle = (a + b) * 0.5f;
        // Shortened so that a line through a corner crosses one side only.
        a = middle + (a - middle) * kEdgeShortening;
        b = middle + (b - middle) * kEdgeShortening;
        if (testSegmentIntersect(point, goal, a, b, crossing)) {
            return i;
        }
    }
    return -1;
}

// True when an actor walks straight from the centre of `tile` to `position` on the start tile.
bool walksStraight(const field::FieldTerrain& terrain, const field::FieldTile& tile,
                   const field::FieldTile& start, const engine::Vec2& position)
{
    const field::TerrainAccessor* pAccessor = terrain.getAccessor();
    const field::FieldTile* pCurrent = &tile;
    // The walk runs backwards, from the centre of the path's tile towards the actor, and succeeds
    // once it enters the start tile.
    engine::Vec2 point = FieldConstant::coordToPosition(tile.getCoord());
    int budget = kWalkBudget;
    while (pCurrent != &start) {
        const Coord coord = pCurrent->getCoord();
        engine::Vec2 crossing;
        const int edge = crossedEdge(FieldConstant::coordToPosition(coord), point, position, crossing);
        const field::FieldTile* pNext = nullptr;
        if (edge >= 0) {
            // Sides 0 to 3 become directions 1, 3, 5 and 7, the odd ones of the accessor's
            // numbering.
            pNext = pAccessor->getTile(coord, 2 * edge + 1);
            const engine::Vec2 towards = position - crossing;
            const float length = towards.length();
            // Moving a little past the crossing puts the point inside the neighbour, so the next
            // pass does not meet the shared side again. A crossing right at the goal has no
            // direction to follow and is kept, which also avoids dividing by zero.
            point = length > 0.0f ? crossing + towards * (kStepInside / length) : crossing;
        } else {
            // Without a crossed side, as on a line through a corner, the walk takes one cell
            // towards the start, diagonally if both axes differ, and continues from that cell's
            // centre.
            const Coord target = start.getCoord();
            const Coord next(coord.x + stepTowards(coord.x, target.x),
                             coord.y + stepTowards(coord.y, target.y));
            // The coordinates already match although the tile is not the start, so no step is left
            // and the loop would not end.
            if (next == coord) {
                return false;
            }
            pNext = pAccessor->getTile(next);
            point = FieldConstant::coordToPosition(next);
        }
        if (!pCurrent->canMoveTo(pNext, kMaximumStepLevel, true)) {
            return false;
        }
        // The budget runs out on the 17th step, even if that step enters the start tile, so a
        // straight walk spans at most 16 steps.
        if (--budget == 0) {
            return false;
        }
        pCurrent = pNext;
    }
    return true;
}

} // namespace

std::shared_ptr<field::FieldTerrain> MovePathInitializer::fieldTerrain()
{
    field::Field* pField = field::SingletonHolder<field::Field>::get();
    return pField ? pField->getTerrain() : nullptr;
}

MoveResult MovePathInitializer::moveTo(const engine::Vec2& /*from*/, const engine::Vec2& to, float speed)
{
    const std::shared_ptr<Actor> pActor = lockActor();
    if (!pActor) {
        return MoveResult{MoveResult::kNoMovement};
    }
    const std::shared_ptr<Mover>& pMover = pActor->getMover();
    const std::shared_ptr<field::FieldTerrain> pTerrain = fieldTerrain();
    if (!pMover || !pTerrain || !pTerrain->getAccessor()) {
        return MoveResult{MoveResult::kNoMovement};
    }
    // Asked before any tile lookup or search, so a mover still within its send delay is turned
    // away cheaply and with its own code.
    if (!pMover->canMove()) {
        return MoveResult{MoveResult::kCannotMoveNow};
    }
    const field::TerrainAccessor* pAccessor = pTerrain->getAccessor();
    const Vector3 position = pActor->getPosition3();
    const field::FieldTile* pStart = pAccessor->getTile(FieldConstant::positionToCoord3(position));
    const field::FieldTile* pTarget = pAccessor->getTile(FieldConstant::positionToCoord(to));
    if (!pStart || !pTarget) {
        return MoveResult{MoveResult::kNoMovement};
    }
    if (pStart->isProhibited()) {
        return MoveResult{MoveResult::kCannotMoveNow};
    }
    MoveResult result{MoveResult::kMoving};
    // A tile in another region is handled like a prohibited one. If (3,1) is prohibited and the
    // start is (0,0), the line back offers (2,1) next; when that is free and in the start's
    // region, the walk goes there and the result is 4.
    if (pTarget->isProhibited() || pTarget->getRegionID() != pStart->getRegionID()) {
        Coord substitute;
        // The line back includes the start tile, so finding only that one means there is nowhere
        // to go.
        if (!findPossibleMoveLocation(pStart->getCoord(), pTarget->getCoord(), substitute) ||
            substitute == pStart->getCoord()) {
            return MoveResult{MoveResult::kNoMovement};
        }
        pTarget = pAccessor->getTile(substitute);
        result.code = MoveResult::kMovingToSubstitute;
    }
    const std::shared_ptr<pathfinding::SimpleAStar> pSearch = m_pSearch.lock();
    std::vector<int> ids;
    if (!pSearch || !pSearch->findPath(pStart->getNode(), pTarget->getNode(), ids)) {
        return MoveResult{MoveResult::kNoMovement};
    }
    pMover->initializeWithIndexPath(std::list<std::int32_t>(ids.begin(), ids.end()),
                                    engine::Vec2(position.x, position.z), speed);
    return result;
}

bool MovePathInitializer::findPossibleMoveLocation(const Coord& from, const Coord& to, Coord& found)
{
    const std::shared_ptr<field::FieldTerrain> pTerrain = fieldTerrain();
    if (!pTerrain || !pTerrain->getAccessor()) {
        return false;
    }
    const field::TerrainAccessor* pAccessor = pTerrain->getAccessor();
    const field::FieldTile* pStart = pAccessor->getTile(from);
    for (const Coord& point : lineBack(from, to)) {
        const field::FieldTile* pTile = pAccessor->getTile(point);
        if (pTile && pTile->exists() && !pTile->isProhibited() && pStart &&
            pTile->getRegionID() == pStart->getRegionID()) {
            found = point;
            return true;
        }
    }
    return false;
}

std::int32_t MovePathInitializer::findVantagePoint(const std::list<std::int32_t>& path,
                                                   const engine::Vec2& position, engine::Vec2& centre)
{
    const std::shared_ptr<field::FieldTerrain> pTerrain = fieldTerrain();
    // A path of one tile leaves nothing to choose. An empty path passes this test but skips the
    // loop, so it gives -1 as well.
    if (path.size() == 1 || !pTerrain || !pTerrain->getAccessor()) {
        return -1;
    }
    const field::TerrainAccessor* pAccessor = pTerrain->getAccessor();
    const field::FieldTile* pStart = pAccessor->getTile(FieldConstant::positionToCoord(position));
    std::int32_t result = -1;
    if (!pStart) {
        return result;
    }
    for (const std::int32_t index : path) {
        const field::FieldTile* pTile =
            index < 0 ? nullptr : pAccessor->getTile(static_cast<std::uint32_t>(index));
        // A negative or unknown index ends the scan with the best tile found so far.
        if (!pTile) {
            return result;
        }
        if (pTile == pStart) {
            continue;
        }
        const bool reached = walksStraight(*pTerrain, *pTile, *pStart, position);
        // The first tile after the start is accepted even if it cannot be reached straight, so
        // that the actor still gets a next step. Later tiles replace it only when reached. For the
        // path 5, 6, 7, 8 with the actor on 5, reaching 6 and 7 but not 8 gives 7; failing at 6
        // already gives 6.
        if (reached || result < 0) {
            result = index;
            centre = FieldConstant::coordToPosition(pTile->getCoord());
        }
        // The scan stops at the first failure, so a tile further on that could be reached straight
        // again is not considered.
        if (!reached) {
            break;
        }
    }
    return result;
}

} // namespace jqv
