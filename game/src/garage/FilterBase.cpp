#include "garage/FilterBase.h"

namespace jqv::garage {

bool FilterBase::operator()(const WorkingGarageItemOne* /*pItem*/) const
{
    return true;
}

bool FilterBase::operator()(
    const std::shared_ptr<accomplished_item_garage::AccomplishedItem>& /*pItem*/) const
{
    return true;
}

} // namespace jqv::garage
