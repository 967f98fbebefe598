/*
 * Decides whether an encounter may ask for a battle: by the quest state, the entry state and
 * whether shapes touch. The character tests look at the encounter type first, then at the kinds of
 * both shapes, and end in one of three geometric tests. Those compare squared distances, which
 * saves the square root. Missing characters or shapes count as not touching.
 */
#include "character/encounter/Judge.h"

#include "base/debug/AssertLog.h"
#include "character/Character.h"
#include "character/CharacterManager.h"
#include "character/encounter/shape/Circle.h"
#include "character/encounter/shape/Rect.h"
#include "field/FieldConstant.h"
#include "quest/QuestManager.h"

#include <algorithm>

namespace jqv::character::encounter::judge {

namespace {

float squared(float value)
{
    return value * value;
}

// The rectangle with its width and height made non-negative.
engine::Rect normalized(const engine::Rect& rect)
{
    // A rectangle starting at x 10 with width -4 becomes one from 6 to 10. The comparisons below
    // rely on the minimum not exceeding the maximum.
    const float left = std::min(rect.getMinX(), rect.getMaxX());
    const float bottom = std::min(rect.getMinY(), rect.getMaxY());
    return engine::Rect(left, bottom, std::abs(rect.size.width), std::abs(rect.size.height));
}

bool rectanglesIntersect(const engine::Rect& first, const engine::Rect& second)
{
    const engine::Rect a = normalized(first);
    const engine::Rect b = normalized(second);
    // They are apart only if one ends before the other begins on some axis. Shared edges count as
    // touching: 0 to 4 meets 4 to 8.
    return !(a.getMaxX() < b.getMinX() || b.getMaxX() < a.getMinX() || a.getMaxY() < b.getMinY() ||
             b.getMaxY() < a.getMinY());
}

} // namespace

bool checkQuestState()
{
    const QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    return pQuest == nullptr || pQuest->isStateNone() || pQuest->isStateProgress();
}

bool checkEntryState(std::uint32_t state)
{
    return state == 0;
}

// Circles that merely meet at the rim do not touch: radii 2 and 3 at distance 5 compare 25 < 25,
// which is false. Two circles of radius 0 therefore never touch, even at the same place.
bool checkDistanceByShapes(const shape::Circle& a, const shape::Circle& b)
{
    const float distance = squared(a.getX() - b.getX()) + squared(a.getY() - b.getY());
    return distance < squared(a.getRadius() + b.getRadius());
}

bool checkDistanceByShapes(const shape::Circle& circle, const shape::Rect& rect)
{
    // std::clamp needs its lower bound not to exceed the upper one, so the rectangle is normalized
    // first.
    const engine::Rect field = normalized(rect.getFieldRect());
    // Finds the point of the rectangle closest to the centre. For a circle at (5, 0) with radius 2
    // and a rectangle from x 0 to 4 and y -1 to 1 this is (4, 0); the squared distance 1 is below
    // 4, so they touch. A centre inside the rectangle gives distance 0.
    const float nearestX = std::clamp(circle.getX(), field.getMinX(), field.getMaxX());
    const float nearestY = std::clamp(circle.getY(), field.getMinY(), field.getMaxY());
    const float distance = squared(circle.getX() - nearestX) + squared(circle.getY() - nearestY);
    return distance < squared(circle.getRadius());
}

bool checkDistanceByShapes(const shape::Rect& a, const shape::Rect& b)
{
    return rectanglesIntersect(a.getFieldRect(), b.getFieldRect());
}

template <class First, class Second>
bool distanceCheckSetting(const std::shared_ptr<shape::ShapeBase>& pFirst,
                          const std::shared_ptr<shape::ShapeBase>& pSecond)
{
    // The cast yields null both for an empty pointer and for a shape of another kind, so either
    // one ends in the logged failure.
    const auto* pA = dynamic_cast<const First*>(pFirst.get());
    const auto* pB = dynamic_cast<const Second*>(pSecond.get());
    if (pA == nullptr || pB == nullptr) {
        debug::logAssertFailure("null pointer");
        return false;
    }
    return checkDistanceByShapes(*pA, *pB);
}

// The template is defined in this source file, so callers elsewhere can link only to the pairs
// instantiated here. There is no Rect and Circle pair in that order; callers swap the arguments
// instead.
template bool distanceCheckSetting<shape::Circle, shape::Circle>(const std::shared_ptr<shape::ShapeBase>&,
                                                                 const std::shared_ptr<shape::ShapeBase>&);
template bool distanceCheckSetting<shape::Circle, shape::Rect>(const std::shared_ptr<shape::ShapeBase>&,
                                                               const std::shared_ptr<shape::ShapeBase>&);
template bool distanceCheckSetting<shape::Rect, shape::Rect>(const std::shared_ptr<shape::ShapeBase>&,
                                                             const std::shared_ptr<shape::ShapeBase>&);

bool checkDistanceToCharacter(const Character* pCharacter, EncounterType type,
                              const std::shared_ptr<shape::ShapeBase>& pShape)
{
    if (pCharacter == nullptr || pShape == nullptr) {
        return false;
    }
    // The character counts as a point here: its position is converted to a map coordinate and
    // compared with the circle, so the circle has to be in map coordinates as well. Other shapes
    // never match.
    if (type == EncounterType::PartyMember) {
        const auto* pCircle = dynamic_cast<const shape::Circle*>(pShape.get());
        if (pCircle == nullptr) {
            return false;
        }
        const Coord coord = FieldConstant::positionToCoord3(pCharacter->getPosition3());
        const float distance = squared(static_cast<float>(coord.x) - pCircle->getX()) +
                               squared(static_cast<float>(coord.y) - pCircle->getY());
        return distance < squared(pCircle->getRadius());
    }
    // For other types the character's own shape is needed, and without one it cannot touch
    // anything.
    const std::shared_ptr<shape::ShapeBase> pOwn = pCharacter->getEncounterShape();
    if (pOwn == nullptr) {
        return false;
    }
    const int own = pOwn->getShapeType();
    const int other = pShape->getShapeType();
    if (own == shape::ShapeBase::kCircle && other == shape::ShapeBase::kCircle) {
        return distanceCheckSetting<shape::Circle, shape::Circle>(pOwn, pShape);
    }
    if (own == shape::ShapeBase::kCircle && other == shape::ShapeBase::kRect) {
        return distanceCheckSetting<shape::Circle, shape::Rect>(pOwn, pShape);
    }
    if (own == shape::ShapeBase::kRect && other == shape::ShapeBase::kCircle) {
        // Arguments are swapped because the mixed test takes the circle first; touching is
        // symmetric, so the answer is the same.
        return distanceCheckSetting<shape::Circle, shape::Rect>(pShape, pOwn);
    }
    if (own == shape::ShapeBase::kRect && other == shape::ShapeBase::kRect) {
        return distanceCheckSetting<shape::Rect, shape::Rect>(pOwn, pShape);
    }
    return false;
}

// Without an own character the result is false, by the null test in checkDistanceToCharacter.
bool checkDistanceToSelfPlayer(EncounterType type, const std::shared_ptr<shape::ShapeBase>& pShape)
{
    return checkDistanceToCharacter(CharacterManager::getInstance().getSelfCharacter(), type, pShape);
}

std::shared_ptr<Character> checkDistanceToPlayers(EncounterType type,
                                                  const std::function<bool(const Character&)>& predicate,
                                                  const std::shared_ptr<shape::ShapeBase>& pShape)
{
    // A copy, since a predicate may change the manager's containers.
    const CharacterManager::CharacterMap players =
        CharacterManager::getInstance().getCharactersByType(Type::Player);
    for (const auto& entry : players) {
        const std::shared_ptr<Character>& pPlayer = entry.second;
        // The predicate runs first, so rejected players skip the shape test. If several qualify,
        // the map's order decides, not the distance.
        if ((!predicate || predicate(*pPlayer)) && checkDistanceToCharacter(pPlayer.get(), type, pShape)) {
            return pPlayer;
        }
    }
    return nullptr;
}

} // namespace jqv::character::encounter::judge
