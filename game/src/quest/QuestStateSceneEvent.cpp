/*
 * Serves two messages with one class: each create overload leads to the initFrom of the same
 * message type, which records begin or end, copies the scene id and starts the base with the
 * remaining time.
 */
#include "quest/QuestStateSceneEvent.h"

#include "network/quest/QuestInfoStateBeginEvent.h"
#include "network/quest/QuestInfoStateEndEvent.h"

namespace jqv {

QuestStateSceneEvent* QuestStateSceneEvent::create(const QuestInfoStateBeginEvent* info)
{
    auto* pState = new QuestStateSceneEvent();
    pState->initFrom(info);
    return engine::finishCreate(pState, true);
}

QuestStateSceneEvent* QuestStateSceneEvent::create(const QuestInfoStateEndEvent* info)
{
    auto* pState = new QuestStateSceneEvent();
    pState->initFrom(info);
    return engine::finishCreate(pState, true);
}

void QuestStateSceneEvent::initFrom(const QuestInfoStateBeginEvent* info)
{
    m_isBegin = true;
    m_sceneName = info->scene_id;
    init(info->remain_time);
}

void QuestStateSceneEvent::initFrom(const QuestInfoStateEndEvent* info)
{
    // Needed because the member defaults to true, with which getState would report 2 instead of 4.
    m_isBegin = false;
    m_sceneName = info->scene_id;
    init(info->remain_time);
}

} // namespace jqv
