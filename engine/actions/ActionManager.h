#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <list>
#include <unordered_map>
#include <vector>

namespace engine {

class Node;

// Steps the running actions of every target once per update, targets in the order they got their
// first action, each target's actions in the order they were run. A target with actions is
// retained until its last action ends. An action that finishes is stopped and removed in the same
// update, so counts read while drawing are exact; one that was brought to its end outside the
// manager (stepped by hand) is removed at the next update without another step. Actions added
// during an update first step in the next one; removed ones are not stepped again.
//
// A target's entry and its index node are kept when its last action ends and taken again by the next
// target, so that actions coming and going on a steady set of targets allocate nothing.
//
// A node may have a manager of its own (`Node::setActionManager`), which whoever owns it updates,
// usually by scheduling it.
class ActionManager : public Ref {
public:
    static ActionManager* create();

    // Starts the action on the target at once.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // The target's running actions in the order they were run.
    std::vector<RefPtr<Action>> getRunningActions(const Node* target) const;
    // Brings a running finite action to its end at once, paused or not: an interval action is
    // stepped by the time it has left (its final state is applied and every child it has left ends in
    // order), an instant one takes effect; then it is stopped and removed. True when it was finished;
    // false for an action this manager does not run or one without an end (repeat forever).
    bool finishAction(Action* action);

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct TargetEntry {
        RefPtr<Node> target;
        std::vector<RefPtr<Action>> actions;
        bool paused;
    };
    using EntryList = std::list<TargetEntry>;
    using EntryIndex = std::unordered_map<const Node*, EntryList::iterator>;
    // An action due to step in the update running, held with its target.
    struct Due {
        RefPtr<Node> target;
        RefPtr<Action> action;
    };

    ActionManager() = default;
    ~ActionManager() override;

    TargetEntry* findEntry(const Node* target);
    const TargetEntry* findEntry(const Node* target) const;
    bool isRunning(const Action* action) const;
    void detach(Node* target, Action* action);
    TargetEntry& addEntry(Node* target, bool paused);
    void dropEntryIfEmpty(const Node* target);

    EntryList m_entries;
    EntryIndex m_index;
    // Dropped entries (without target, their action lists empty) and index nodes, for the next targets.
    EntryList m_freeEntries;
    std::vector<EntryIndex::node_type> m_freeIndexNodes;
    // The list of the last update, kept for its storage.
    std::vector<Due> m_due;
};

} // namespace engine
