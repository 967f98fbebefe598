#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    std::vector<RefPtr<FiniteTimeAction>> kept;
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (action) {
            kept.emplace_back(action);
            longest = std::max(longest, action->getDuration());
        }
    }
    return finishCreate(new Spawn(std::move(kept), longest), true);
}

Spawn::Spawn(std::vector<RefPtr<FiniteTimeAction>> actions, float duration)
    : IntervalAction(duration), m_actions(std::move(actions)), m_finished(m_actions.size(), false)
{
}

Spawn* Spawn::clone() const
{
    std::vector<FiniteTimeAction*> clones;
    for (const auto& action : m_actions) {
        clones.push_back(action->clone());
    }
    return create(clones);
}

Spawn* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& action : m_actions) {
        FiniteTimeAction* backwards = action->reverse();
        if (!backwards) {
            return nullptr;
        }
        reversed.push_back(backwards);
    }
    return create(reversed);
}

void Spawn::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    std::fill(m_finished.begin(), m_finished.end(), false);
    for (const auto& action : m_actions) {
        action->startWithTarget(target);
    }
}

void Spawn::update(float t)
{
    const float time = t * m_duration;
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_pTarget) {
            return;
        }
        if (m_finished[i]) {
            continue;
        }
        FiniteTimeAction& action = *m_actions[i];
        const float duration = action.getDuration();
        const float local = (t >= 1.0f || duration <= 0.0f) ? 1.0f : std::min(1.0f, time / duration);
        action.update(local);
        if (local >= 1.0f) {
            m_finished[i] = true;
            action.stop();
        }
    }
}

void Spawn::stop()
{
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_finished[i]) {
            m_actions[i]->stop();
            m_finished[i] = true;
        }
    }
    IntervalAction::stop();
}

} // namespace engine
