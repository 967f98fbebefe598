#pragma once

#include "item/port/FavoriteSet.h"
#include "system/port/FeaturePorts.h"

namespace jqv {

// The favourite equipment sets, which a later subsystem keeps; until then there are none.
class FavoritesPort {
public:
    static constexpr const char* kName = "FavoritesPort";

    virtual ~FavoritesPort() = default;

    virtual bool isAvailable() const { return false; }
    virtual unsigned getSize() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return 0;
    }
    virtual const FavoriteSet& getSet(unsigned slot) const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return FavoriteSet::s_empty;
    }
};

} // namespace jqv
