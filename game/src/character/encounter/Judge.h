#pragma once

#include "character/encounter/EncounterInitializeParam.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace jqv::character {
class Character;
} // namespace jqv::character

namespace jqv::character::encounter {

namespace shape {
class Circle;
class Rect;
class ShapeBase;
} // namespace shape

// The tests an encounter makes before it asks the server for a battle.
namespace judge {

// True when there is no active quest, or the active quest is in state 0 or in progress.
bool checkQuestState();
// True only for entry state 0.
bool checkEntryState(std::uint32_t state);
bool checkDistanceByShapes(const shape::Circle& a, const shape::Circle& b);
bool checkDistanceByShapes(const shape::Circle& circle, const shape::Rect& rect);
bool checkDistanceByShapes(const shape::Rect& a, const shape::Rect& b);

// Casts both shapes to the named kinds and tests them; false, with a failed check logged, for null.
template <class First, class Second>
bool distanceCheckSetting(const std::shared_ptr<shape::ShapeBase>& pFirst,
                          const std::shared_ptr<shape::ShapeBase>& pSecond);

// Whether the character touches the encounter's shape: by its map coordinate for a party
// member's circle, by its own encounter shape otherwise.
bool checkDistanceToCharacter(const Character* pCharacter, EncounterType type,
                              const std::shared_ptr<shape::ShapeBase>& pShape);
bool checkDistanceToSelfPlayer(EncounterType type, const std::shared_ptr<shape::ShapeBase>& pShape);
// The first other player that passes the predicate (when given) and touches the shape; null when none.
std::shared_ptr<Character> checkDistanceToPlayers(EncounterType type,
                                                  const std::function<bool(const Character&)>& predicate,
                                                  const std::shared_ptr<shape::ShapeBase>& pShape);

} // namespace judge

} // namespace jqv::character::encounter
