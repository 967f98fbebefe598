/*
 * Builds source items from protocol records and picks an associated item for a rarity and an
 * element. makeSrcItem copies the record into a Fields value and hands it to the constructor,
 * which derives the status enhancement once from the ability statuses; the lookup later only reads
 * the stored list.
 */
#include "sixth_sense/SrcItem.h"

#include "item/NetworkClient.h"
#include "item/status/BasicStatus.h"

#include "protocol/item_fusion_garage/sixth_sense_t.h"

#include <algorithm>

namespace jqv::sixth_sense {
namespace {

std::uint64_t toTime(const GmClProto::time_t& time)
{
    // The upper half is widened before the shift, since shifting a 32-bit value by 32 is
    // undefined. Upper 1 and lower 5 give 4294967301.
    return (static_cast<std::uint64_t>(time.upper) << 32U) | time.lower;
}

} // namespace

SrcItem::SrcItem(Fields&& fields)
    : m_fields(std::move(fields)),
      m_statusEnhancement(AbilityStatus::toStatusEnhancement(m_fields.abilityStatuses))
{
}

// With defaults listed for rarities 3 and 4 in that order, rarity 4 with an unlisted element gives
// the default of 4, while rarity 5 gives that of 3.
std::optional<AssociatedItemInfo> SrcItem::findAssociatedItem(Rarity rarity, Element element) const
{
    const auto& items = m_fields.associatedItems;
    auto found = std::find_if(items.begin(), items.end(), [&](const AssociatedItemInfo& info) {
        return info.rarity == rarity && info.element == element;
    });
    if (found == items.end()) {
        found = std::find_if(items.begin(), items.end(), [&](const AssociatedItemInfo& info) {
            return info.rarity == rarity && info.isDefault;
        });
    }
    if (found == items.end()) {
        found = std::find_if(items.begin(), items.end(),
                             [](const AssociatedItemInfo& info) { return info.isDefault; });
    }
    if (found == items.end()) {
        return std::nullopt;
    }
    return *found;
}

std::shared_ptr<SrcItem> makeSrcItem(const GmClProto::sixth_sense_t& record)
{
    SrcItem::Fields fields;
    fields.id = record.id;
    fields.name = record.name.c_str();
    fields.groupId = MultiID(record.group_id);
    for (const auto& entry : record.items.get()) {
        fields.associatedItems.push_back(
            {MultiID(entry.id), static_cast<Rarity>(entry.rality),
             static_cast<Element>(item::NetworkClient::toElementType(entry.element)),
             MultiID(entry.background_id), entry.is_default_item});
    }
    for (const auto& entry : record.job_ability.get()) {
        AbilityStatusType type{};
        // An id that maps to no status type is left out, so the status list can be shorter than
        // the record's.
        if (AbilityStatus::fromJobAbilityId(entry.id.value, type)) {
            fields.abilityStatuses.emplace_back(type, common::gmcl::toStatusValue(entry.value_));
        }
    }
    for (const auto& entry : record.abilities.get()) {
        fields.abilityTable.add(entry);
    }
    fields.unveiledSince = toTime(record.unveiled_since);
    fields.unveiledUntil = toTime(record.unveiled_until);
    fields.iconId = record.icon_id;
    return std::make_shared<SrcItem>(std::move(fields));
}

} // namespace jqv::sixth_sense
