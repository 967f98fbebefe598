#pragma once

namespace jqv::quest {

// What a quest marker on the field points at; its label image is chosen by it.
enum e_QuestMarkerKind : int {
    kQuestMarkerGoal = 1,
    kQuestMarkerWarp = 2,
    kQuestMarkerReserve00 = 3,
    kQuestMarkerReserve01 = 4,
    kQuestMarkerReserve02 = 5,
    kQuestMarkerReserve03 = 6,
    kQuestMarkerReserve04 = 7,
};

} // namespace jqv::quest
