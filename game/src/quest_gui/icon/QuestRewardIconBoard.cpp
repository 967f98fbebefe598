/*
 * Translates a promised reward into the parameters of the base icon, for a new icon through create
 * or for refilling one through createParam and setup.
 */
#include "quest_gui/icon/QuestRewardIconBoard.h"

#include "quest/QuestRewardSrcBase.h"
#include "quest/port/QuestOwnerPort.h"

namespace jqv {

QuestRewardIconBoard* QuestRewardIconBoard::create(const QuestRewardSrcBase& source,
                                                   const std::function<void()>& tapCallback)
{
    auto* pIcon = new QuestRewardIconBoard();
    return engine::finishCreate(pIcon, pIcon->init(createParam(source, tapCallback)));
}

QuestRewardIcon::CreateParam QuestRewardIconBoard::createParam(const QuestRewardSrcBase& source,
                                                               const std::function<void()>& tapCallback)
{
    CreateParam param;
    // Equipment and the picture kinds keep the default display type. The trophy-opening type is
    // never chosen here, so the trophy rarity and icon ID can stay 0.
    if (source.kind == kKindTrophy) {
        param.displayType = QuestItemIcon::kDisplayTrophy;
    } else if (source.kind == kKindSixthSense) {
        param.displayType = QuestItemIcon::kDisplaySixthSense;
    }
    param.kind = source.kind;
    param.count = source.param;
    param.tapCallback = tapCallback;
    // A promised item is not owned yet: level, caps and equip cost are passed as 0, and the UID
    // keeps its default 0.
    param.iconInfo = EquipmentIconInfo(FeaturePorts::get<QuestOwnerPort>().getSex(), source.item.iconID,
                                       static_cast<item::category::ID>(source.item.category),
                                       source.item.element, source.item.rarity, 0, 0, 0, 0, {}, {});
    param.itemID = MultiID(static_cast<std::uint32_t>(source.item.itemID));
    return param;
}

} // namespace jqv
