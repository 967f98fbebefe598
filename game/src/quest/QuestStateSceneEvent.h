/*
 * Declares one state class for both event scenes; the type of the info passed to create or
 * initFrom selects the overload and so the state number.
 */
#pragma once

#include "quest/QuestStateBase.h"

#include <string>

namespace jqv {

class QuestInfoStateBeginEvent;
class QuestInfoStateEndEvent;

// The event scene played at the quest's begin (state 2) or end (state 4).
class QuestStateSceneEvent : public QuestStateBase {
public:
    static QuestStateSceneEvent* create(const QuestInfoStateBeginEvent* info);
    static QuestStateSceneEvent* create(const QuestInfoStateEndEvent* info);

    void initFrom(const QuestInfoStateBeginEvent* info);
    void initFrom(const QuestInfoStateEndEvent* info);
    int getState() const override { return m_isBegin ? 2 : 4; }
    const std::string& getEventSceneName() const { return m_sceneName; }

private:
    QuestStateSceneEvent() = default;
    ~QuestStateSceneEvent() override = default;

    // Decides getState: true gives 2, false gives 4. Both initFrom overloads write it, so a refill
    // can change the state.
    bool m_isBegin = true;
    std::string m_sceneName;
};

} // namespace jqv
