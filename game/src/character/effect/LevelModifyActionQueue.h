#pragma once

#include "character/effect/LevelModifyAction.h"

#include "engine/base/RefPtr.h"

#include <vector>

namespace jqv::character {

// A character's level-change effects, played one after another; once the last has played the queue
// leaves the character.
class LevelModifyActionQueue : public engine::Node {
public:
    static LevelModifyActionQueue* create();

    // Null actions are skipped when they reach the front.
    void addAction(LevelModifyAction* pAction);
    void setRunning(bool running) { m_running = running; }
    bool isRunning() const { return m_running; }
    bool isStarted() const { return m_started; }
    std::size_t getActionCount() const { return m_actions.size(); }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

protected:
    LevelModifyActionQueue() = default;
    ~LevelModifyActionQueue() override = default;

private:
    bool m_running = false;
    bool m_started = false;
    std::vector<engine::RefPtr<LevelModifyAction>> m_actions;
};

} // namespace jqv::character
