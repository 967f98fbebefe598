#pragma once

#include <cstdint>

namespace jqv::character::encounter {

// Whose encounter it is: an object's own, or a party member's that the server reported.
enum class EncounterType : int { Object = 0, PartyMember = 1 };

struct EncounterInitializeParam {
    virtual ~EncounterInitializeParam() = default;

    EncounterType type = EncounterType::Object;
    // The symbol or object that carries the encounter.
    std::uint64_t objectUID = 0;
    std::uint64_t areaUID = 0;
};

} // namespace jqv::character::encounter
