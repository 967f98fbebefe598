/*
 * Builds the protocol records with which the tests play the server's answers. source() puts a
 * whole source together from short lists of items, job abilities and abilities, using
 * elementCode() for the elements, while ability() and status() make single records. Fields the
 * callers do not choose get fixed values.
 */
#pragma once

#include "item/NetworkClient.h"

#include "protocol/item_fusion_garage.h"

#include <string>
#include <utility>
#include <vector>

namespace sixthsensetest {

inline GmClProto::sixth_sense_ability_t ability(unsigned level, int id, float value,
                                                const std::string& name = "a")
{
    GmClProto::sixth_sense_ability_t record;
    record.name = name.c_str();
    record.level = level;
    record.id.value = id;
    record.value_ = value;
    record.icon = 7;
    return record;
}

// The element is given in the item numbering; source() turns it into the protocol code.
struct Associated {
    unsigned itemId;
    unsigned rarity;
    int element;
    bool isDefault;
};

// The protocol code of an element in the item numbering (4 fire, 5 water).
inline int elementCode(int element)
{
    // Uses the program's own conversion, so the tests hold no second table that could drift from
    // it.
    return jqv::item::NetworkClient::toProtocol(static_cast<jqv::ItemElementType>(element)).value;
}

// A source record with its associated items, job abilities (id, value) and abilities.
inline GmClProto::sixth_sense_t source(unsigned id, const std::vector<Associated>& items = {},
                                       const std::vector<std::pair<int, float>>& jobAbilities = {},
                                       const std::vector<GmClProto::sixth_sense_ability_t>& abilities = {})
{
    GmClProto::sixth_sense_t record;
    record.id = id;
    record.name = ("Sense " + std::to_string(id)).c_str();
    // Derived from the id: source 5 lands in group 105, the same rule by which the end-to-end
    // fixture makes its groups. A test with other groups must overwrite this field.
    record.group_id = 100 + id;
    for (const Associated& item : items) {
        GmClProto::sixth_sense_associated_item_t entry;
        entry.id = item.itemId;
        entry.rality = item.rarity;
        entry.element.value = elementCode(item.element);
        entry.is_default_item = item.isDefault;
        entry.background_id = 9;
        record.items.add(entry);
    }
    for (const auto& [jobId, value] : jobAbilities) {
        GmClProto::sixth_sense_job_ability_t entry;
        entry.id.value = jobId;
        entry.value_ = value;
        record.job_ability.add(entry);
    }
    for (const auto& entry : abilities) {
        record.abilities.add(entry);
    }
    record.unveiled_since = GmClProto::time_t(1, 2);
    record.icon_id = 12345678;
    return record;
}

inline GmClProto::sixth_sense_status_t status(int itemId, unsigned sixthSenseId,
                                              const std::string& name = "item")
{
    GmClProto::sixth_sense_status_t record;
    record.id = itemId;
    record.sixth_sense_id = sixthSenseId;
    record.strName = name.c_str();
    // The attack repeats the item id, so the statuses of two items differ.
    record.status.attack = itemId;
    return record;
}

} // namespace sixthsensetest
