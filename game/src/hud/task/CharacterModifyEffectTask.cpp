#include "hud/task/CharacterModifyEffectTask.h"

#include "hud/port/CharacterNoticePort.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"

#include <utility>

namespace jqv {

namespace {

// The end-event state; every state after it belongs to the quest's result presentations.
constexpr int kLastQuestStateBeforeResult = 4;

} // namespace

CharacterModifyEffectTask*
CharacterModifyEffectTask::create(TaskPriority priority, const GmClProto::ObjectUID& ouid,
                                  const std::string& name, int before, int after,
                                  const GmClProto::t_arrLevelModifyExtendEffectID& effects)
{
    auto* pTask = new CharacterModifyEffectTask(priority, ouid, name, before, after, effects);
    return engine::finishCreate(pTask, pTask->init());
}

FieldEffectTask::TaskPriority CharacterModifyEffectTask::priorityForActiveQuest()
{
    const QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    return pQuest && pQuest->getState() > kLastQuestStateBeforeResult ? kPriorityDuringQuestResult
                                                                      : kPriority;
}

CharacterModifyEffectTask::CharacterModifyEffectTask(TaskPriority priority, const GmClProto::ObjectUID& ouid,
                                                     std::string name, int before, int after,
                                                     GmClProto::t_arrLevelModifyExtendEffectID effects)
    : FieldEffectTask(priority), m_ouid(ouid), m_name(std::move(name)), m_before(before), m_after(after),
      m_effects(std::move(effects))
{
}

bool CharacterModifyEffectTask::begin()
{
    FeaturePorts::get<CharacterNoticePort>().execute();
    changeState(kTaskState_End);
    return true;
}

} // namespace jqv
