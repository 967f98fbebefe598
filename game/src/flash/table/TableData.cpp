/*
 * Copies one record's fields out of its protobuf message at construction and tests whether two
 * given suffixes form that record's pair, whichever comes first.
 */
#include "flash/table/TableData.h"

#include "flash/table/prefix_matchtbl.pb.h"

namespace prefix_matchtbl {

TableData::TableData(const data::Data& source)
    : m_slotOneSuffix(source.slotonesuffix()), m_slotTwoSuffix(source.slottwosuffix()),
      m_matchRarity(source.matchrarity()), m_matchSuffix(source.matchsuffix())
{
}

bool TableData::matches(const std::string& first, const std::string& second) const
{
    return (m_slotOneSuffix == first && m_slotTwoSuffix == second) ||
           (m_slotOneSuffix == second && m_slotTwoSuffix == first);
}

} // namespace prefix_matchtbl
