#pragma once

#include "sixth_sense/ui/layout/BasicListViewItemFactory.h"

namespace jqv::sixth_sense {

// The confirmation window's views, which are never greyed.
class ConfirmListViewItemFactory : public BasicListViewItemFactory {
protected:
    engine::Color3B disabledColor() const override;
};

} // namespace jqv::sixth_sense
