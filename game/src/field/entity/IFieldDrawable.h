#pragma once

#include "base/utility/Coord.h"
#include "base/utility/MultiID.h"
#include "field/entity/IFieldEntity.h"

namespace jqv {

// The view of a terrain that its drawer reads.
class IFieldDrawable {
public:
    virtual ~IFieldDrawable() = default;
    virtual MultiID mapFileID() const = 0;
    // The tiles, by tile index.
    virtual const IFieldEntity::Entities& entities() const = 0;
    virtual Coord getSize() const = 0;

protected:
    IFieldDrawable() = default;
    IFieldDrawable(const IFieldDrawable&) = default;
    IFieldDrawable& operator=(const IFieldDrawable&) = default;
};

} // namespace jqv
