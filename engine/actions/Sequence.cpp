#include "engine/actions/Sequence.h"

#include <limits>

namespace engine {

namespace {

std::vector<RefPtr<FiniteTimeAction>> withoutNulls(const std::vector<FiniteTimeAction*>& actions)
{
    std::vector<RefPtr<FiniteTimeAction>> kept;
    for (FiniteTimeAction* action : actions) {
        if (action) {
            kept.emplace_back(action);
        }
    }
    return kept;
}

float totalDuration(const std::vector<RefPtr<FiniteTimeAction>>& actions)
{
    double total = 0.0;
    for (const auto& action : actions) {
        total += action->getDuration();
    }
    return static_cast<float>(total);
}

} // namespace

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    auto kept = withoutNulls(actions);
    const float duration = totalDuration(kept);
    return finishCreate(new Sequence(std::move(kept), duration), true);
}

Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions, float duration)
    : IntervalAction(duration), m_actions(std::move(actions))
{
    double start = 0.0;
    for (const auto& action : m_actions) {
        m_startTimes.push_back(start);
        start += action->getDuration();
    }
}

Sequence* Sequence::clone() const
{
    std::vector<FiniteTimeAction*> clones;
    for (const auto& action : m_actions) {
        clones.push_back(action->clone());
    }
    return create(clones);
}

Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (auto action = m_actions.rbegin(); action != m_actions.rend(); ++action) {
        FiniteTimeAction* backwards = (*action)->reverse();
        if (!backwards) {
            return nullptr;
        }
        reversed.push_back(backwards);
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::update(float t)
{
    const double time =
        t >= 1.0f ? std::numeric_limits<double>::infinity() : static_cast<double>(t) * m_duration;
    // A child may stop this sequence (a call that stops its node's actions): then nothing more runs.
    while (m_pTarget && m_current < m_actions.size() && time >= m_startTimes[m_current]) {
        FiniteTimeAction& action = *m_actions[m_current];
        if (!m_currentStarted) {
            action.startWithTarget(m_pTarget.get());
            m_currentStarted = true;
        }
        const double duration = action.getDuration();
        const double end = m_startTimes[m_current] + duration;
        if (time < end) {
            action.update(static_cast<float>((time - m_startTimes[m_current]) / duration));
            return;
        }
        action.update(1.0f);
        action.stop();
        m_currentStarted = false;
        ++m_current;
    }
}

void Sequence::stop()
{
    if (m_currentStarted && m_current < m_actions.size()) {
        m_actions[m_current]->stop();
        m_currentStarted = false;
    }
    IntervalAction::stop();
}

} // namespace engine
