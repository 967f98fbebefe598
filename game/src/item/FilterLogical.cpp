/*
 * Combines filters into larger conditions and wraps plain functions as filters. The and/or filters
 * ask their operands through one shared helper, so a null operand counts as a rejection instead of
 * being dereferenced.
 */
#include "item/FilterLogical.h"

#include "base/debug/AssertLog.h"

namespace jqv {
namespace {

bool accepts(const std::shared_ptr<FilterBase>& pFilter, const std::shared_ptr<ShallowItemInfo>& pInfo)
{
    return pFilter && (*pFilter)(pInfo);
}

} // namespace

bool FilterByFunction::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    if (!m_function) {
        debug::logAssertFailure("FilterByFunction without a function");
        return false;
    }
    return m_function(pInfo);
}

bool FilterLogicalAnd::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    // The right operand is not asked once the left one rejects, so a cheap test belongs on the
    // left.
    return accepts(m_pLeft, pInfo) && accepts(m_pRight, pInfo);
}

bool FilterLogicalOr::operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const
{
    return accepts(m_pLeft, pInfo) || accepts(m_pRight, pInfo);
}

} // namespace jqv
