/*
 * Plays the event scene named by the active quest's state and takes it down when the task ends.
 * The inherited begin calls questInState and then present; the scene's callback asks for the next
 * quest state, and the task ends on the quest manager's end event.
 */
#include "hud/task/QuestEventSceneTask.h"

#include "gui/WindowManager.h"
#include "hud/DefaultBackHUD.h"
#include "hud/LayoutLayerSkitEvent.h"
#include "hud/effect/EventScene.h"
#include "quest/QuestManager.h"
#include "quest/QuestOne.h"
#include "quest/QuestStateSceneEvent.h"

namespace jqv {

namespace {

void openQuestTelop()
{
    if (DefaultBackHUD::isInitialize()) {
        DefaultBackHUD::getInstance()->openQuestTelop();
    }
}

} // namespace

QuestEventSceneTask::QuestEventSceneTask(TaskPriority priority, QuestEventType endEvent, int sceneState)
    : QuestEventTask(priority, endEvent), m_sceneState(sceneState)
{
}

QuestOne* QuestEventSceneTask::questInState() const
{
    // The number tells the begin state from the end state, 2 or 4 in the two subclasses. The type
    // check is what the static_cast in present relies on.
    QuestOne* pQuest = QuestManager::getInstance().getActiveQuestOne();
    const bool inScene = pQuest && pQuest->getState() == m_sceneState &&
                         dynamic_cast<QuestStateSceneEvent*>(pQuest->getQuestState());
    return inScene ? pQuest : nullptr;
}

void QuestEventSceneTask::present(QuestOne& quest)
{
    const std::string sceneName =
        static_cast<QuestStateSceneEvent*>(quest.getQuestState())->getEventSceneName();
    gui::WindowManager::closeWindow(gui::WindowManager::kCloseAllMode_All);
    EventScene* pScene = EventScene::findOrAdd();
    if (!pScene) {
        // Nothing would end a scene that cannot play, so the quest moves on at once.
        openQuestTelop();
        QuestManager::getInstance().sendNextQuestState();
        return;
    }
    EventScene::EventSceneInfo info;
    info.name = sceneName;
    // Only the quest moves on here; the task stays in Play until the end event arrives.
    info.callback = [] { QuestManager::getInstance().sendNextQuestState(); };
    pScene->loadSceneEvent(info);
    openQuestTelop();
}

bool QuestEventSceneTask::end()
{
    // Also reached when the queue stops in mid-scene or when no scene was ever added, hence the
    // lookup and the null test.
    if (EventScene* pScene = EventScene::find()) {
        pScene->skipSceneEvent();
        LayoutLayerSkitEvent::getInstance().removeEventScene();
    }
    return QuestEventTask::end();
}

} // namespace jqv
