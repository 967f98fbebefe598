/*
 * Maps named layout groups to fields of BasicStatus and redraws them together. The constructor
 * builds one row for each group it finds, the setters store values and mark a change, and
 * refresh() passes both statuses to the rows. Several setters can therefore be called in a row at
 * the cost of one redraw.
 */
#include "sixth_sense/ui/layout/StatusParameterLayout.h"

#include "gui/Group.h"

#include <utility>

namespace jqv::sixth_sense {
namespace {

using Field = std::int32_t common::gmcl::BasicStatus::*;

// Pairs a group name with the member its row reads, so "group_hit_point" shows hitPoint. The
// table's order is also the order of getRows().
constexpr std::pair<const char*, Field> kRows[] = {
    {"group_physical_attack", &common::gmcl::BasicStatus::attack},
    {"group_magical_attack", &common::gmcl::BasicStatus::magicAttack},
    {"group_hit_probability", &common::gmcl::BasicStatus::hitRate},
    {"group_hit_point", &common::gmcl::BasicStatus::hitPoint},
    {"group_physical_defense", &common::gmcl::BasicStatus::defense},
    {"group_magical_defense", &common::gmcl::BasicStatus::magicDefense},
    {"group_avoidance_probability", &common::gmcl::BasicStatus::avoidRate},
    {"group_critical_probability", &common::gmcl::BasicStatus::criticalRate},
    {"group_element_fire", &common::gmcl::BasicStatus::fireAttack},
    {"group_element_earth", &common::gmcl::BasicStatus::earthAttack},
    {"group_element_water", &common::gmcl::BasicStatus::waterAttack},
    {"group_element_light", &common::gmcl::BasicStatus::lightAttack},
    {"group_element_wind", &common::gmcl::BasicStatus::windAttack},
    {"group_element_dark", &common::gmcl::BasicStatus::darkAttack},
};

} // namespace

StatusParameterLayout::StatusParameterLayout(const engine::RefPtr<gui::Group>& pGroup)
{
    if (!pGroup) {
        return;
    }
    for (const auto& [name, field] : kRows) {
        if (auto* pRow = pGroup->findChildComponentByName<gui::Group>(name)) {
            m_rows.emplace_back(
                engine::RefPtr<gui::Group>(pRow),
                [field = field](const common::gmcl::BasicStatus& status) { return status.*field; });
        }
    }
}

void StatusParameterLayout::setLevel(int level)
{
    // The level starts at 0, so a first call with 0 marks nothing. The status setters below mark a
    // change even for equal values.
    if (level == m_level) {
        return;
    }
    m_level = level;
    m_updateChecker.touch();
}

void StatusParameterLayout::setOriginalStatus(const common::gmcl::BasicStatus& status)
{
    m_baseStatus = status;
    m_updateChecker.touch();
}

void StatusParameterLayout::setDiffStatus(const common::gmcl::BasicStatus& status)
{
    m_diffStatus = status;
    m_updateChecker.touch();
}

void StatusParameterLayout::refresh()
{
    if (!m_updateChecker.hasChanges()) {
        return;
    }
    for (StatusParameterDiffLayout& row : m_rows) {
        row.refresh(m_baseStatus, m_diffStatus);
    }
    // Cleared after the rows are drawn, so the next refresh() returns early until a setter marks a
    // change again.
    m_updateChecker.reset();
}

} // namespace jqv::sixth_sense
