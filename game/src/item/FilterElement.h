/*
 * Declares six item filters, one for each single element, that can be used wherever a FilterBase
 * is expected. They hold no state, so one instance can serve many lists. To let through items of
 * two elements, a caller has to combine the answers of two filters.
 */
#pragma once

#include "item/FilterBase.h"

namespace jqv {

// Each accepts exactly its element; an item of element "all" matches none of them.
class FilterElementDark : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

class FilterElementLight : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

class FilterElementEarth : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

class FilterElementFire : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

class FilterElementWater : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

class FilterElementWind : public FilterBase {
public:
    bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const override;
};

} // namespace jqv
