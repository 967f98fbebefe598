#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace jqv {

namespace gui {
class Component;
}

// One layer of the HUD: it renders into a container window under the HUD root and knows its
// default content. Each subclass is a process-wide singleton. Main thread only.
class LayoutLayer {
public:
    LayoutLayer(const LayoutLayer&) = delete;
    LayoutLayer& operator=(const LayoutLayer&) = delete;
    virtual ~LayoutLayer();

    // Always true: there is nothing to prepare.
    bool initialize() { return true; }
    // Clears the target and lets go of it.
    virtual void terminate();
    // Clears the previous target first.
    void render(std::shared_ptr<gui::Component> pTarget);
    gui::Component* getTarget() const { return m_pTarget.get(); }

    virtual void addDefault() {}
    virtual void removeDefault() {}
    virtual void renderClear();

    // Each is false, doing nothing, without a target or with a null argument.
    bool addChildComponent(gui::Component* pComponent);
    bool addChild(engine::Node* pNode);
    bool removeChildComponent(gui::Component* pComponent);
    bool removeChild(engine::Node* pNode);

protected:
    LayoutLayer() = default;

private:
    std::shared_ptr<gui::Component> m_pTarget;
};

} // namespace jqv
