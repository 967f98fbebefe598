/*
 * Runs actions on nodes, with one entry per target that holds its actions and a pause flag.
 * Entries live in a list in the order they were made, and an index maps a target to its list
 * position, which stays valid while other entries come and go. An entry exists only while it has
 * actions; emptied ones go to free lists for reuse. Callbacks such as stop and step may call back
 * into the manager, so actions and targets are held by strong references across them and entries
 * are looked up again afterwards.
 */
#include "engine/actions/ActionManager.h"

#include "engine/actions/IntervalAction.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

ActionManager* ActionManager::create()
{
    return finishCreate(new ActionManager, true);
}

ActionManager::~ActionManager()
{
    // Stops the remaining actions, so that they let go of their targets.
    removeAllActions();
}

ActionManager::TargetEntry* ActionManager::findEntry(const Node* target)
{
    const auto found = m_index.find(target);
    return found == m_index.end() ? nullptr : &*found->second;
}

const ActionManager::TargetEntry* ActionManager::findEntry(const Node* target) const
{
    const auto found = m_index.find(target);
    return found == m_index.end() ? nullptr : &*found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target) {
        return;
    }
    // Starting the action may remove it from the manager again; this reference keeps it alive
    // until the call returns.
    const RefPtr<Action> keep(action);
    TargetEntry* entry = findEntry(target);
    // The paused argument counts only for a target without an entry. One that already has actions
    // keeps its current pause state.
    if (!entry) {
        entry = &addEntry(target, paused);
    }
    entry->actions.push_back(keep);
    action->startWithTarget(target);
}

void ActionManager::detach(Node* target, Action* action)
{
    TargetEntry* entry = findEntry(target);
    if (!entry) {
        return;
    }
    const auto found = std::find(entry->actions.begin(), entry->actions.end(), RefPtr<Action>(action));
    if (found == entry->actions.end()) {
        return;
    }
    // Taken before the erase, which may drop the last other reference. The action is out of the
    // list by the time stop runs, so a nested call no longer finds it running.
    const RefPtr<Action> keep = *found;
    entry->actions.erase(found);
    keep->stop();
    // Looks the target up again, as stop may have added actions to it or dropped the entry.
    dropEntryIfEmpty(target);
}

ActionManager::TargetEntry& ActionManager::addEntry(Node* target, bool paused)
{
    if (m_freeEntries.empty()) {
        m_entries.push_back(TargetEntry{RefPtr<Node>(target), {}, paused});
    } else {
        // Splicing moves the list node without allocating, and the entry's action vector is
        // already empty.
        m_entries.splice(m_entries.end(), m_freeEntries, m_freeEntries.begin());
        m_entries.back().target = target;
        m_entries.back().paused = paused;
    }
    const auto position = std::prev(m_entries.end());
    if (m_freeIndexNodes.empty()) {
        m_index.emplace(target, position);
    } else {
        // An extracted map node may have its key changed, so it can be put back for another target
        // without a new allocation.
        EntryIndex::node_type node = std::move(m_freeIndexNodes.back());
        m_freeIndexNodes.pop_back();
        node.key() = target;
        node.mapped() = position;
        m_index.insert(std::move(node));
    }
    return *position;
}

void ActionManager::dropEntryIfEmpty(const Node* target)
{
    const auto found = m_index.find(target);
    if (found == m_index.end() || !found->second->actions.empty()) {
        return;
    }
    // Copied first, because extracting the node makes the map iterator unusable.
    const auto position = found->second;
    m_freeIndexNodes.push_back(m_index.extract(found));
    m_freeEntries.splice(m_freeEntries.begin(), m_entries, position);
    // Letting go of the target may release its last reference: the entry is out of the lists first.
    const RefPtr<Node> released = std::move(position->target);
}

void ActionManager::removeAction(Action* action)
{
    // The original target is used since it is still known after stop. For an action that has
    // already ended the lookup finds nothing and the call has no effect.
    if (action && action->getOriginalTarget()) {
        detach(action->getOriginalTarget(), action);
    }
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    // Removes the first match only, in the order the actions were added.
    if (Action* action = getActionByTag(tag, target)) {
        detach(target, action);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    TargetEntry* entry = findEntry(target);
    if (!entry) {
        return;
    }
    const RefPtr<Node> keepTarget = entry->target;
    std::vector<RefPtr<Action>> actions;
    // The actions are moved out and the entry dropped before the first stop. An action added from
    // within a stop then gets a new entry and is not stopped by this loop.
    actions.swap(entry->actions);
    dropEntryIfEmpty(target);
    for (const auto& action : actions) {
        action->stop();
    }
}

void ActionManager::removeAllActions()
{
    while (!m_entries.empty()) {
        // The local reference keeps the node alive while its entry is dropped. Each turn removes
        // the front entry, so the loop goes on until no target is left, including those added by a
        // stop.
        const RefPtr<Node> target = m_entries.front().target;
        removeAllActionsFromTarget(target.get());
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    const TargetEntry* entry = findEntry(target);
    // Untagged actions carry the invalid tag, so without this check a search for it would return
    // one of them.
    if (!entry || tag == Action::kInvalidTag) {
        return nullptr;
    }
    for (const auto& action : entry->actions) {
        if (action->getTag() == tag) {
            return action.get();
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    const TargetEntry* entry = findEntry(target);
    return entry ? entry->actions.size() : 0;
}

std::vector<RefPtr<Action>> ActionManager::getRunningActions(const Node* target) const
{
    const TargetEntry* entry = findEntry(target);
    // Returns a copy with its own references, so the caller can remove actions while going through
    // it.
    return entry ? entry->actions : std::vector<RefPtr<Action>>();
}

bool ActionManager::finishAction(Action* action)
{
    auto* finite = dynamic_cast<FiniteTimeAction*>(action);
    if (!finite || !isRunning(finite)) {
        return false;
    }
    const RefPtr<Action> keepAction(finite);
    // The original target is a plain pointer, but isRunning has just shown that an entry retains
    // the node, so a reference can be taken here.
    const RefPtr<Node> keepTarget(finite->getOriginalTarget());
    const auto* interval = dynamic_cast<const IntervalAction*>(finite);
    // Steps by what is left: with a duration of 2 and 0.5 elapsed that is 1.5. Other finite
    // actions get their whole duration.
    finite->step(interval ? interval->getDuration() - interval->getElapsed() : finite->getDuration());
    // An action that is still not done after this step stays in the manager and goes on running.
    if (!finite->isDone()) {
        return false;
    }
    detach(keepTarget.get(), finite);
    return true;
}

bool ActionManager::isRunning(const Action* action) const
{
    const TargetEntry* entry = findEntry(action->getOriginalTarget());
    return entry && std::find_if(entry->actions.begin(), entry->actions.end(), [action](const auto& running) {
                        return running.get() == action;
                    }) != entry->actions.end();
}

void ActionManager::pauseTarget(Node* target)
{
    // Without an entry nothing is remembered: actions added later follow the paused argument of
    // addAction.
    if (TargetEntry* entry = findEntry(target)) {
        entry->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target)
{
    if (TargetEntry* entry = findEntry(target)) {
        entry->paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const
{
    const TargetEntry* entry = findEntry(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt)
{
    // Taken out of the member while it runs, so that an update started from an action has its own.
    std::vector<Due> due;
    due.swap(m_due);
    // Collects target and action pairs first, because a step may change the entries and their
    // vectors. An action added during the update is not in the list and waits for the next one.
    for (const TargetEntry& entry : m_entries) {
        for (const auto& action : entry.actions) {
            due.push_back({entry.target, action});
        }
    }
    for (const Due& item : due) {
        // Checked anew for each item, so an action that an earlier step removed, or whose target
        // it paused, is skipped.
        const TargetEntry* entry = findEntry(item.target.get());
        if (!entry || entry->paused ||
            std::find(entry->actions.begin(), entry->actions.end(), item.action) == entry->actions.end()) {
            continue;
        }
        // An action that is already done gets no further step and is just detached.
        if (!item.action->isDone()) {
            item.action->step(dt);
        }
        if (item.action->isDone()) {
            detach(item.target.get(), item.action.get());
        }
    }
    // Releases the references now but keeps the vector's capacity, which the swap hands back for
    // the next update.
    due.clear();
    m_due.swap(due);
}

} // namespace engine
