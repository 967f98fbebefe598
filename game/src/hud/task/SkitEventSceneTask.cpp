/*
 * Loads a named skit into the event scene and keeps the task running until the scene reports the
 * skit's end. That report runs the creator's callback and then moves the task to its end state,
 * where the scene is skipped and removed. If no scene can be had, the same callback runs at once,
 * so the creator is not left waiting.
 */
#include "hud/task/SkitEventSceneTask.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "hud/LayoutLayerSkitEvent.h"
#include "hud/effect/EventScene.h"

#include <utility>

namespace jqv {

SkitEventSceneTask* SkitEventSceneTask::create(const std::string& scriptName, std::function<void()> onEnd)
{
    auto* pTask = new SkitEventSceneTask(scriptName, std::move(onEnd));
    return engine::finishCreate(pTask, pTask->init());
}

SkitEventSceneTask::SkitEventSceneTask(std::string scriptName, std::function<void()> onEnd)
    : FieldEffectTask(kPriority), m_scriptName(std::move(scriptName)), m_onEnd(std::move(onEnd))
{
}

bool SkitEventSceneTask::begin()
{
    EventScene* pScene = EventScene::findOrAdd();
    if (!pScene) {
        // Waiting for a scene that cannot exist would hold back every later presentation.
        log::push(log::Hud, log::Error, "SkitEventSceneTask: no event scene for \"%s\"",
                  m_scriptName.c_str());
        runCreatorCallback();
        changeState(kTaskState_End);
        return false;
    }
    // The scene's callback holds the task, so the task still exists when the skit ends.
    std::shared_ptr<SkitEventSceneTask> pKept = cc_make_shared(this);
    EventScene::EventSceneInfo info;
    info.name = m_scriptName;
    info.callback = [pKept]() { pKept->onSkitEnd(); };
    pScene->loadSceneEvent(info);
    return true;
}

bool SkitEventSceneTask::stop()
{
    changeState(kTaskState_End);
    return true;
}

bool SkitEventSceneTask::end()
{
    if (EventScene* pScene = EventScene::find()) {
        pScene->skipSceneEvent();
        LayoutLayerSkitEvent::getInstance().removeEventScene();
    }
    return true;
}

void SkitEventSceneTask::onSkitEnd()
{
    runCreatorCallback();
    changeState(kTaskState_End);
}

void SkitEventSceneTask::runCreatorCallback()
{
    // The member is emptied before the call, so the creator's callback runs at most once, even if
    // it leads back here.
    std::function<void()> onEnd = std::move(m_onEnd);
    m_onEnd = nullptr;
    if (onEnd) {
        onEnd();
    }
}

} // namespace jqv
