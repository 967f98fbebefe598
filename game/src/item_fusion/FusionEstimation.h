#pragma once

#include "protocol/item_fusion_garage/fusion_estimation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

class ItemOne;

// The server's expected outcome of one fusion, kept from the estimate answer until the fusion
// request echoes it. Copies share the expected item.
class FusionEstimation {
public:
    // One skill the fusion is expected to change.
    struct Skill {
        std::uint32_t id = 0;
        float level = 0.0F;
        std::string name;
    };

    explicit FusionEstimation(const GmClProto::fusion_estimation& record);

    // The record echoed in the fusion request: the item's own and its master record's fields, every
    // other field at its default; the affected skills without their names.
    GmClProto::fusion_estimation toProtocol() const;

    const std::shared_ptr<ItemOne>& getItem() const { return m_pItem; }
    const std::vector<Skill>& getAffectedSkills() const { return m_affectedSkills; }
    bool isCap() const { return m_isCap; }

private:
    std::shared_ptr<ItemOne> m_pItem;
    std::vector<Skill> m_affectedSkills;
    bool m_isCap = false;
};

} // namespace jqv
