#pragma once

#include "hud/task/FieldEffectTask.h"

#include <functional>
#include <string>

namespace jqv {

// Plays a skit script on the HUD's event scene; a stopped queue skips the skit and ends the task.
class SkitEventSceneTask : public FieldEffectTask {
public:
    static constexpr TaskPriority kPriority = 6;

    static SkitEventSceneTask* create(const std::string& scriptName, std::function<void()> onEnd);

    const std::string& getScriptName() const { return m_scriptName; }

protected:
    bool begin() override;
    bool stop() override;
    bool end() override;

private:
    SkitEventSceneTask(std::string scriptName, std::function<void()> onEnd);

    void onSkitEnd();
    void runCreatorCallback();

    std::string m_scriptName;
    std::function<void()> m_onEnd;
};

} // namespace jqv
