#pragma once

#include "field/input/FieldManipulator.h"

#include "engine/base/RefPtr.h"

#include <memory>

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
