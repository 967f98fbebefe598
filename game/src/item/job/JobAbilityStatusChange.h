#pragma once

#include "item/job/JobAbilityItemStatusEnhancement.h"
#include "item/status/CharacterStatusParameter.h"

namespace jqv {

// One entry of the job ability status table: what it does to the items and to the character.
class JobAbilityStatusChange {
public:
    JobAbilityStatusChange(JobAbilityItemStatusEnhancement&& items,
                           common::gmcl::CharacterStatusParameter&& character);
    JobAbilityStatusChange(const GmClProto::t_arrJobAbilityItemStatusEnhancement& items,
                           const GmClProto::t_JobAbilityStatusEnhancement& character);
    JobAbilityStatusChange(const JobAbilityStatusChange&) = default;
    JobAbilityStatusChange(JobAbilityStatusChange&&) = default;
    JobAbilityStatusChange& operator=(const JobAbilityStatusChange&) = default;
    JobAbilityStatusChange& operator=(JobAbilityStatusChange&&) = default;
    virtual ~JobAbilityStatusChange() = default;

    const JobAbilityItemStatusEnhancement& getItemEnhancement() const { return m_items; }
    const common::gmcl::CharacterStatusParameter& getCharacterParameter() const { return m_character; }

private:
    JobAbilityItemStatusEnhancement m_items;
    common::gmcl::CharacterStatusParameter m_character;
};

} // namespace jqv
