/*
 * Lets each list entry through whatever it holds, under the filter name "anything".
 */
#pragma once

#include "sixth_sense/FilterFunction.h"

namespace jqv::sixth_sense {

class AnythingFilter : public FilterFunction {
public:
    AnythingFilter() : FilterFunction("anything") {}
    bool operator()(const ListItem&) const override { return true; }
};

} // namespace jqv::sixth_sense
