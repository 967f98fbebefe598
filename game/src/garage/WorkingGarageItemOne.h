#pragma once

#include "garage/GarageItemID.h"
#include "item/SkillOne.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace jqv {
class ItemOne;
}

namespace jqv::garage {

struct GarageItemOne;

// One stored kind as a list screen filters and sorts it.
class WorkingGarageItemOne {
public:
    explicit WorkingGarageItemOne(const GarageItemOne& item);
    virtual ~WorkingGarageItemOne() = default;

    // Copies the key and the master record's values, and the item's native skills; an item already
    // described (a count notice keeps the stored item) is not read again.
    void updateInfo(const GarageItemOne& item);
    // The stored kind, null once the garage no longer holds it.
    GarageItemOne* getGarageItemOne() const;

    GarageItemID id;
    std::uint32_t category = 0;
    std::int32_t element = 0;
    std::uint32_t jobMask = 0;
    std::int32_t rarity = 0;
    std::vector<SkillOne> nativeSkills;

private:
    // The stored item the values were read from; held so that its address is never reused for another.
    std::shared_ptr<ItemOne> m_pDescribed;
};

} // namespace jqv::garage
