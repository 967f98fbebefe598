#pragma once

#include "base/utility/MultiID.h"
#include "hud/NotifyWindow.h"
#include "hud/task/FieldEffectTask.h"

#include <functional>
#include <string>

namespace jqv {

// A tutorial hint in a pop-up without buttons; it ends when the player touches the pop-up and then
// runs its creator's callback. A stopped queue leaves the hint on screen.
class TutorialMessageTask : public FieldEffectTask {
public:
    static constexpr TaskPriority kPriority = 3;
    static constexpr float kPopUpWidth = 450.0F;
    static constexpr float kPopUpHeight = 300.0F;

    static TutorialMessageTask* create(const std::string& text, const MultiID& sound,
                                       std::function<void()> onEnd);

    const std::string& getText() const { return m_text; }
    const NotifyWindow::Handle& getPopUp() const { return m_pPopUp; }

protected:
    bool begin() override;
    bool end() override;

private:
    TutorialMessageTask(std::string text, const MultiID& sound, std::function<void()> onEnd);

    std::string m_text;
    MultiID m_sound;
    std::function<void()> m_onEnd;
    NotifyWindow::Handle m_pPopUp;
};

} // namespace jqv
