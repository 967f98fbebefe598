#pragma once

#include "base/logging/Log.h"

namespace jqv::garage {

// true when a received list fits its protocol maximum; false after logging the refusal.
template <class List> bool fitsItsMaximum(const List& list, const char* pLogPrefix, const char* pWhat)
{
    if (list.get().size() <= List::kMaxCount) {
        return true;
    }
    log::push(log::Garage, log::Error, "%s[ error ] list over its maximum. %s", pLogPrefix, pWhat);
    return false;
}

} // namespace jqv::garage
