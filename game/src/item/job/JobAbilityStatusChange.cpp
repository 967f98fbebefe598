#include "item/job/JobAbilityStatusChange.h"

#include <utility>

namespace jqv {

JobAbilityStatusChange::JobAbilityStatusChange(JobAbilityItemStatusEnhancement&& items,
                                               common::gmcl::CharacterStatusParameter&& character)
    : m_items(std::move(items)), m_character(character)
{
}

JobAbilityStatusChange::JobAbilityStatusChange(const GmClProto::t_arrJobAbilityItemStatusEnhancement& items,
                                               const GmClProto::t_JobAbilityStatusEnhancement& character)
    : m_items(items)
{
    m_character.jobAbilityEnhancement = common::gmcl::JobAbilityStatusEnhancement(character);
}

} // namespace jqv
