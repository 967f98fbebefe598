#pragma once

#include "character/navigation/QuestTargetTrace.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <vector>

namespace jqv::character {
class Enemy;
} // namespace jqv::character

namespace jqv::quest {

// Follows the nearest enemy whose symbol is among the active quest's targets with the trace.
class QuestTraceManager : public engine::Ref {
public:
    static QuestTraceManager* create();

    bool initialize() { return true; }
    void terminate();
    void startTrace(engine::Node* pParent);
    // False on fields with a quest board: they are no quest fields.
    bool inQuest() const;
    static bool isEnemyInTarget(const character::Enemy* pEnemy, const std::vector<int>& targetIds);
    // Null when there is none.
    character::Enemy* getTargetEnemy(const std::vector<int>& targetIds) const;
    void updateTargetTrace(const std::vector<int>& targetIds);
    QuestTargetTrace* getTrace() const { return m_pTrace.get(); }

protected:
    QuestTraceManager() = default;
    ~QuestTraceManager() override;

private:
    engine::RefPtr<QuestTargetTrace> m_pTrace;
};

} // namespace jqv::quest
