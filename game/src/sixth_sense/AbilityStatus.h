#pragma once

#include "sixth_sense/SixthSenseTypes.h"

#include "item/status/SixthSenseJobAbilityStatusEnhancement.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jqv::sixth_sense {

// One status bonus of a sixth sense.
class AbilityStatus {
public:
    AbilityStatus(AbilityStatusType type, std::int32_t value) : m_type(type), m_value(value) {}
    virtual ~AbilityStatus() = default;
    AbilityStatus(const AbilityStatus&) = default;
    AbilityStatus& operator=(const AbilityStatus&) = default;
    AbilityStatus(AbilityStatus&&) = default;
    AbilityStatus& operator=(AbilityStatus&&) = default;

    // The flat bonus of every status in order, a later one of a kind replacing an earlier; the ratio
    // stays neutral.
    static common::gmcl::SixthSenseJobAbilityStatusEnhancement
    toStatusEnhancement(const std::vector<AbilityStatus>& statuses);
    // The status kind of a server job-ability id (n gives kind n); false for an id outside 0..19.
    static bool fromJobAbilityId(int id, AbilityStatusType& out);

    // The kind's name; empty, with an Error line, for a kind outside 0..19.
    std::string toString() const;

    AbilityStatusType getType() const { return m_type; }
    std::int32_t getValue() const { return m_value; }

private:
    AbilityStatusType m_type;
    std::int32_t m_value;
};

} // namespace jqv::sixth_sense
