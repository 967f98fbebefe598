#pragma once

#include <memory>

namespace jqv {

class ShallowItemInfo;

// The predicate every item list filters with; the base accepts every info.
class FilterBase {
public:
    virtual ~FilterBase() = default;

    virtual bool operator()(const std::shared_ptr<ShallowItemInfo>& pInfo) const { return true; }
};

} // namespace jqv
