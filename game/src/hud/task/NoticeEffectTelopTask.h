#pragma once

#include "base/utility/MultiID.h"
#include "hud/task/FieldEffectTask.h"

#include <string>

namespace jqv {

// Plays one telop animation with its sound on the back HUD's notice effect; the task ends with the
// telop, and at once without a notice effect.
class NoticeEffectTelopTask : public FieldEffectTask {
public:
    static constexpr TaskPriority kPriority = 5;

    static NoticeEffectTelopTask* create(const std::string& telop, const MultiID& sound);

    const std::string& getTelop() const { return m_telop; }
    const MultiID& getSound() const { return m_sound; }

protected:
    bool begin() override;
    bool stop() override;
    bool end() override;

private:
    NoticeEffectTelopTask(std::string telop, const MultiID& sound);

    std::string m_telop;
    MultiID m_sound;
};

} // namespace jqv
