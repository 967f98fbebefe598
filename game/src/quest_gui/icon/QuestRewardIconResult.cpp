/*
 * Builds the icon of a granted reward from its record. The gift flag steers three things: the
 * display type, whether the item is looked up in the inventory, and whether startAction plays
 * anything. createParam gathers the first two for the base icon's init, while create stores the
 * flag itself for startAction.
 */
#include "quest_gui/icon/QuestRewardIconResult.h"

#include "quest/QuestRewardRecord.h"
#include "quest/port/ItemModelPort.h"
#include "quest/port/ItemSummary.h"
#include "quest/port/QuestOwnerPort.h"

namespace jqv {

namespace {

QuestItemIcon::ItemIconDisplayType displayTypeOf(const QuestRewardRecord& record)
{
    const bool sent = record.item.sendGift != 0;
    // Trophy with sendGift 0 gives kDisplayTrophyOpen, which makes the base icon use the trophy
    // rarity and icon ID; with sendGift 1 it gives kDisplayTrophyGift.
    switch (record.kind) {
    case QuestRewardIcon::kKindTrophy:
        return sent ? QuestItemIcon::kDisplayTrophyGift : QuestItemIcon::kDisplayTrophyOpen;
    case QuestRewardIcon::kKindSixthSense:
        return sent ? QuestItemIcon::kDisplaySixthSenseGift : QuestItemIcon::kDisplaySixthSenseOpen;
    case QuestRewardIcon::kKindEquipment:
        return sent ? QuestItemIcon::kDisplayEquipmentGift : QuestItemIcon::kDisplayEquipment;
    default:
        return QuestItemIcon::kDisplayEquipment;
    }
}

EquipmentIconInfo iconInfoOf(const QuestRewardRecord& record)
{
    const int sex = FeaturePorts::get<QuestOwnerPort>().getSex();
    // Only equipment and trophies that were not sent as gifts are looked up by UID, so that the
    // icon can carry the real level, caps and equip cost.
    const bool owned = record.item.sendGift == 0 && (record.kind == QuestRewardIcon::kKindEquipment ||
                                                     record.kind == QuestRewardIcon::kKindTrophy);
    if (owned) {
        if (const std::shared_ptr<ItemSummary> pItem =
                FeaturePorts::get<ItemModelPort>().findInventoryItem(record.item.uidItemUID)) {
            return EquipmentIconInfo(sex, pItem->iconID, static_cast<item::category::ID>(pItem->category),
                                     pItem->element, pItem->rarity, pItem->level, pItem->levelCap,
                                     pItem->levelCapStep, static_cast<unsigned int>(pItem->equipCost), {},
                                     {});
        }
    }
    // Also reached when the inventory lookup finds nothing; the record has the item's look, and
    // the level values are passed as 0.
    return EquipmentIconInfo(sex, record.item.iconID, static_cast<item::category::ID>(record.item.category),
                             record.item.element, record.item.rarity, 0, 0, 0, 0, {}, {});
}

} // namespace

QuestRewardIconResult* QuestRewardIconResult::create(const QuestRewardRecord& record)
{
    auto* pIcon = new QuestRewardIconResult();
    // The icon does not keep the record, so the flag is stored now for startAction.
    pIcon->setSentToGift(record.item.sendGift != 0);
    return engine::finishCreate(pIcon, pIcon->init(createParam(record)));
}

QuestRewardIcon::CreateParam QuestRewardIconResult::createParam(const QuestRewardRecord& record)
{
    CreateParam param;
    param.displayType = displayTypeOf(record);
    param.iconInfo = iconInfoOf(record);
    param.kind = record.kind;
    param.count = record.param;
    param.uidItemUID = record.item.uidItemUID;
    param.itemID = MultiID(static_cast<std::uint32_t>(record.item.itemID));
    param.trophyRarity = record.item.fromItemRarity;
    param.trophyIconID = record.item.fromItemIconID;
    return param;
}

void QuestRewardIconResult::startAction()
{
    if (isSentToGift()) {
        return;
    }
    // Other kinds have nothing to open, so a caller may start every icon of a grid without
    // checking its kind.
    if (getKind() == kKindTrophy || getKind() == kKindSixthSense) {
        QuestRewardIcon::startAction();
    }
}

} // namespace jqv
