#pragma once

#include "item/ItemBox.h"
#include "item/ItemBoxType.h"
#include "item/ItemInfoDevideSendParam.h"
#include "item/ItemOne.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace jqv {

class ItemBoxManageEventHandler;

// Owns the logged-in character's boxes, at most one per type; a box keeps its address for the
// manager's lifetime, since items and listeners point at it. Owner ids are recorded in new boxes only.
class ItemBoxManager : public engine::Ref {
public:
    // No character has more boxes; a message naming further types cannot grow the manager.
    static constexpr std::size_t kMaxItemBoxes = 64;

    static void initialize();
    static ItemBoxManager* get();
    static bool isInitialized() { return static_cast<bool>(s_pInstance); }
    static void terminate();

    static bool containsItemBox(e_ItemBoxType type);
    // The box of the type, null without one.
    static ItemBox* getItemBox(e_ItemBoxType type);
    static std::vector<e_ItemBoxType> getAllItemBoxType();

    static void receiveItemBoxInfo(std::uint64_t owner, const std::vector<e_ItemBoxType>& types);
    static void receiveItemInfo(std::uint64_t owner, e_ItemBoxType type,
                                std::vector<std::shared_ptr<ItemOne>>&& items);
    static void receiveLoadWeaponOrder(std::vector<uidItemUID>&& order);
    static void receiveItemBoxCapacity(e_ItemBoxType type, unsigned capacity, unsigned maxCapacity);
    static void receiveDevideSendInfo(std::uint64_t owner, e_ItemBoxType type,
                                      const ItemInfoDevideSendParam& param);
    static void clearItemBoxies();

    static void addEventHandler(ItemBoxManageEventHandler* pHandler);
    static void removeEventHandler(ItemBoxManageEventHandler* pHandler);

protected:
    ~ItemBoxManager() override = default;

private:
    ItemBoxManager() = default;

    ItemBox* findBox(e_ItemBoxType type) const;
    void createBox(e_ItemBoxType type, std::uint64_t owner);

    std::vector<std::unique_ptr<ItemBox>> m_boxes;
    std::vector<ItemBoxManageEventHandler*> m_manageHandlers;

    static engine::RefPtr<ItemBoxManager> s_pInstance;
};

} // namespace jqv
