#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// A listener registered with the event dispatcher, either at a fixed priority (never 0) or at
// the scene-graph priority of a node.
class EventListener : public Ref {
public:
    enum class Kind { TouchOneByOne, Keyboard, Custom };

    Kind getKind() const { return m_kind; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    bool isRegistered() const { return m_registered; }
    int getFixedPriority() const { return m_fixedPriority; }
    // Null for fixed-priority listeners.
    Node* getSceneGraphNode() const { return m_pNode; }

protected:
    explicit EventListener(Kind kind) : m_kind(kind) {}

private:
    friend class EventDispatcher;

    Kind m_kind;
    bool m_enabled = true;
    bool m_registered = false;
    int m_fixedPriority = 0;
    Node* m_pNode = nullptr;
};

} // namespace engine
