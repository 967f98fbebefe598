#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Node;

// Something that changes a node over time, run by an action manager. From `startWithTarget` until
// it ends or is stopped the action retains its target, so a node that an action removes from the
// tree stays whole until the action lets go of it.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    // Leaves the target as it is and lets go of it.
    virtual void stop();
    // Advances by `dt` seconds.
    virtual void step(float dt) = 0;
    // Applies the state at normalised time `t`, 0 to 1.
    virtual void update(float t);
    virtual bool isDone() const = 0;
    // A fresh action of the same kind with the same parameters, not started, autoreleased.
    virtual Action* clone() const = 0;
    // The action that plays this one backwards, autoreleased, or null for an action without one
    // (one whose end is absolute: move to, fade to, place, ...).
    virtual Action* reverse() const;

    Node* getTarget() const { return m_pTarget.get(); }
    // The node the action was started on; kept, unretained, after the action lets go of it.
    Node* getOriginalTarget() const { return m_pOriginalTarget; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action();
    ~Action() override;

    RefPtr<Node> m_pTarget;
    Node* m_pOriginalTarget = nullptr;

private:
    int m_tag = kInvalidTag;
};

// An action with a known length.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override;

protected:
    explicit FiniteTimeAction(float duration) : m_duration(duration < 0.0f ? 0.0f : duration) {}

    float m_duration;
};

} // namespace engine
