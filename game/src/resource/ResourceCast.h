#pragma once

#include "resource/Resource.h"

#include <memory>

namespace jqv {

void logResourceKindMismatch(const Resource& resource);

// The resource as the kind asked for. The cache is keyed by path alone, so a path requested under
// another kind answers with that kind: a mismatch is logged and gives null.
template <class T> std::shared_ptr<T> resourceCast(const std::shared_ptr<Resource>& pResource)
{
    if (!pResource) {
        return nullptr;
    }
    std::shared_ptr<T> pTyped = std::dynamic_pointer_cast<T>(pResource);
    if (!pTyped) {
        logResourceKindMismatch(*pResource);
    }
    return pTyped;
}

} // namespace jqv
