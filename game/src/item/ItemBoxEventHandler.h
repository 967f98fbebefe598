#pragma once

#include "item/ItemBox.h"
#include "item/ItemUID.h"

#include <vector>

namespace jqv {

// Hears the changes of one owned box; every operation does nothing unless overridden.
class ItemBoxEventHandler {
public:
    virtual ~ItemBoxEventHandler() = default;

    virtual void onItemAdded(ItemBox& /*box*/, const std::vector<uidItemUID>& /*uids*/) {}
    virtual void onItemRemoved(ItemBox& /*box*/, const std::vector<uidItemUID>& /*uids*/) {}
    virtual void onItemInfoChanged(ItemBox& /*box*/, const std::vector<uidItemUID>& /*uids*/) {}
    // Never raised by the box itself.
    virtual void onItemDetailChanged(ItemBox& /*box*/, const std::vector<uidItemUID>& /*uids*/) {}
    virtual void onItemOrderChanged(ItemBox& /*box*/, const std::vector<uidItemUID>& /*order*/) {}
    virtual void onBoxCapacityExtended(ItemBox& /*box*/, unsigned /*capacity*/) {}
    virtual void onBoxStateChanged(ItemBox& /*box*/, ItemBox::State /*state*/) {}
};

} // namespace jqv
