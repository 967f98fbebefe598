#include "sixth_sense/ui/layout/ConfirmListViewItemFactory.h"

namespace jqv::sixth_sense {

engine::Color3B ConfirmListViewItemFactory::disabledColor() const
{
    return engine::Color3B(255, 255, 255);
}

} // namespace jqv::sixth_sense
