#pragma once

#include <cstdint>
#include <memory>

namespace jqv::character {

class Character;

// Ranks a field character by its squared distance from one other character.
class DistanceFromTargetCharacter {
public:
    explicit DistanceFromTargetCharacter(std::uint64_t cuid) : m_cuid(cuid) {}

    // 0 for null and while the held character is not on the field.
    float operator()(const std::shared_ptr<Character>& pCharacter) const;

private:
    std::uint64_t m_cuid;
};

} // namespace jqv::character
