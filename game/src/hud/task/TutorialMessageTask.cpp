/*
 * Shows a hint pop-up, plays its sound if it has a valid one, and waits for the pop-up's callback
 * to end the task. The creator's callback is not run from the touch itself but from the task's end
 * step. A pop-up that fails to open moves the task straight to its end state, without a sound.
 */
#include "hud/task/TutorialMessageTask.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "system/sound/SoundManager.h"

#include <utility>

namespace jqv {

TutorialMessageTask* TutorialMessageTask::create(const std::string& text, const MultiID& sound,
                                                 std::function<void()> onEnd)
{
    auto* pTask = new TutorialMessageTask(text, sound, std::move(onEnd));
    return engine::finishCreate(pTask, pTask->init());
}

TutorialMessageTask::TutorialMessageTask(std::string text, const MultiID& sound, std::function<void()> onEnd)
    : FieldEffectTask(kPriority), m_text(std::move(text)), m_sound(sound), m_onEnd(std::move(onEnd))
{
}

bool TutorialMessageTask::begin()
{
    NotifyWindow::Parameter parameter;
    parameter.windowType = NotifyWindow::kNotifyWindowType_Normal;
    parameter.buttonType = NotifyWindow::kButtonType_None;
    parameter.size = engine::Size(kPopUpWidth, kPopUpHeight);
    parameter.isVisibleBlackBackground = false;
    // The pop-up's callback holds the task while the task holds the pop-up's handle; dropping the
    // handle on touch breaks that loop.
    std::shared_ptr<TutorialMessageTask> pKept = cc_make_shared(this);
    m_pPopUp = NotifyWindow::PopUpMessage(m_text, parameter, [pKept](NotifyWindow::NotifyWindowButtonAction) {
        pKept->m_pPopUp.reset();
        pKept->changeState(kTaskState_End);
    });
    if (!m_pPopUp) {
        // A hint nobody can touch would hold back every later presentation.
        log::push(log::Hud, log::Error, "TutorialMessageTask: the hint could not be shown");
        changeState(kTaskState_End);
        return false;
    }
    if (m_sound.isValid()) {
        SoundManager::playSound(m_sound);
    }
    return true;
}

bool TutorialMessageTask::end()
{
    // The hint stays on screen until it is touched or the layer is cleared; only the task lets go.
    m_pPopUp.reset();
    // Emptying the member before the call lets the creator's callback run only once.
    std::function<void()> onEnd = std::move(m_onEnd);
    m_onEnd = nullptr;
    if (onEnd) {
        onEnd();
    }
    return true;
}

} // namespace jqv
