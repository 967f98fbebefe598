/*
 * Creates a new quest navigation and returns it as a quest marker holder.
 */
#include "startup/FieldQuestNavigation.h"

#include "character/navigation/QuestNavigation.h"

namespace jqv {

std::shared_ptr<QuestMarkerHolder> FieldQuestNavigation::create()
{
    return std::make_shared<quest::QuestNavigation>();
}

} // namespace jqv
