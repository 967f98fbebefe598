#pragma once

namespace jqv {

class ItemBox;

// Hears the boxes the manager creates.
class ItemBoxManageEventHandler {
public:
    virtual ~ItemBoxManageEventHandler() = default;

    virtual void onItemBoxCreated(ItemBox& /*box*/) {}
};

} // namespace jqv
