#pragma once

namespace engine {

class Node;

class Event {
public:
    enum class Type { Touch, Keyboard, Custom };

    explicit Event(Type type) : m_type(type) {}
    virtual ~Event();

    Type getType() const { return m_type; }
    // Later listeners do not see this event.
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }
    // The node of the scene-graph listener being called, null for fixed-priority listeners.
    Node* getCurrentTarget() const { return m_pCurrentTarget; }
    void setCurrentTarget(Node* target) { m_pCurrentTarget = target; }

private:
    Type m_type;
    bool m_stopped = false;
    Node* m_pCurrentTarget = nullptr;
};

} // namespace engine
