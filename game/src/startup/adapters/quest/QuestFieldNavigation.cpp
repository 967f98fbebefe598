/*
 * Makes a new QuestNavigation on each call, so no two quests share one.
 */
#include "startup/adapters/quest/QuestFieldNavigation.h"

#include "character/navigation/QuestNavigation.h"

namespace jqv {

std::shared_ptr<QuestMarkerHolder> QuestFieldNavigation::create()
{
    return std::make_shared<quest::QuestNavigation>();
}

} // namespace jqv
