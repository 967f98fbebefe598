/*
 * Starts the parked level-change notices through CharacterNoticePort and ends in the same call.
 * begin runs inside changeState, so the task is already in End when executePlay returns, and the
 * queue can start another on its next update.
 */
#include "hud/task/CharacterModifyEffectTask.h"

#include "hud/port/CharacterNoticePort.h"

#include <utility>

namespace jqv {

CharacterModifyEffectTask*
CharacterModifyEffectTask::create(TaskPriority priority, const GmClProto::ObjectUID& ouid,
                                  const std::string& name, int before, int after,
                                  const GmClProto::t_arrLevelModifyExtendEffectID& effects)
{
    auto* pTask = new CharacterModifyEffectTask(priority, ouid, name, before, after, effects);
    return engine::finishCreate(pTask, pTask->init());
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
    // No callback is handed out that could end the task later; left in Play, it would hold up the
    // queue.
    changeState(kTaskState_End);
    return true;
}

} // namespace jqv
