#pragma once

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv::field {
class FieldManipulator;
} // namespace jqv::field

namespace jqv::character {

class Character;

// Ranks a field character by its squared distance from the map point at the middle of the view.
class DistanceFromFieldCamera {
public:
    explicit DistanceFromFieldCamera(field::FieldManipulator* pManipulator);

    // 0 for null.
    float operator()(const std::shared_ptr<Character>& pCharacter) const;

private:
    engine::RefPtr<field::FieldManipulator> m_pManipulator;
};

} // namespace jqv::character
