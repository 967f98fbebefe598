#pragma once

#include "character/port/EquippedItemStatusPort.h"
#include "item/ItemBoxEventHandler.h"
#include "item/ItemBoxManageEventHandler.h"
#include "item/ItemStatusCalculator.h"

#include <functional>
#include <memory>

namespace jqv {

// The equipped items' share of the own status, answered from the item boxes.
class CharacterEquippedItemStatus final : public EquippedItemStatusPort,
                                          private ItemBoxEventHandler,
                                          private ItemBoxManageEventHandler {
public:
    ~CharacterEquippedItemStatus() override;

    GmClProto::t_GmBasicStatus sumEquippedStatus(int jobID) override;
    void watchEquippedBoxes(const std::function<void()>& onChange) override;
    void unwatchEquippedBoxes() override;

    // The sum of what the calculator gives for every item of the box; zero without the box.
    static common::gmcl::BasicStatus sumStatusInBox(e_ItemBoxType type,
                                                    const ItemStatusCalculator& calculator);

private:
    void onItemAdded(ItemBox& box, const std::vector<uidItemUID>& uids) override;
    void onItemRemoved(ItemBox& box, const std::vector<uidItemUID>& uids) override;
    void onItemInfoChanged(ItemBox& box, const std::vector<uidItemUID>& uids) override;
    void onItemDetailChanged(ItemBox& box, const std::vector<uidItemUID>& uids) override;
    void onItemBoxCreated(ItemBox& box) override;

    void changed();

    std::function<void()> m_onChange;
};

} // namespace jqv
