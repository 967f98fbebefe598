/*
 * Reports the client as ready to the quest manager, once directly and then from each scheduled
 * update until the base class's terminate() unschedules it.
 */
#include "quest/QuestStateInit.h"

#include "quest/QuestManager.h"

namespace jqv {

QuestStateInit* QuestStateInit::create(const QuestInfoStateInit* /*info*/)
{
    return engine::finishCreate(new QuestStateInit(), true);
}

void QuestStateInit::update(float /*dt*/)
{
    QuestManager::getInstance().sendQuestReady();
}

void QuestStateInit::setSendReadyOn()
{
    QuestManager::getInstance().sendQuestReady();
    setupUpdateShedule(kReadyInterval);
}

} // namespace jqv
