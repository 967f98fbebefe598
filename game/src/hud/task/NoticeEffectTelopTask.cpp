/*
 * Plays its telop through back_hud_telop and ends on the callback, or earlier when the queue
 * stops. Both ways lead through end, which removes the telop.
 */
#include "hud/task/NoticeEffectTelopTask.h"

#include "hud/task/BackHudTelop.h"

#include <utility>

namespace jqv {

NoticeEffectTelopTask* NoticeEffectTelopTask::create(const std::string& telop, const MultiID& sound)
{
    auto* pTask = new NoticeEffectTelopTask(telop, sound);
    return engine::finishCreate(pTask, pTask->init());
}

NoticeEffectTelopTask::NoticeEffectTelopTask(std::string telop, const MultiID& sound)
    : FieldEffectTask(kPriority), m_telop(std::move(telop)), m_sound(sound)
{
}

bool NoticeEffectTelopTask::begin()
{
    if (!back_hud_telop::play(m_telop, m_sound, makeEndCallback())) {
        changeState(kTaskState_End);
        return false;
    }
    return true;
}

bool NoticeEffectTelopTask::stop()
{
    // Ends instead of pausing, so a later resume finds End and does not replay the telop.
    changeState(kTaskState_End);
    return true;
}

bool NoticeEffectTelopTask::end()
{
    back_hud_telop::remove();
    return true;
}

} // namespace jqv
