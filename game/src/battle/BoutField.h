#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace jqv {

namespace gui {
class Component;
class Window;
} // namespace gui

class BoutObjectBase;

// The bout's drawing surface in its 960 x 640 design space: one layer per display priority,
// stacked in priority order, with the UI priorities drawn in the bout's two GUI windows.
class BoutField : public engine::Layer {
public:
    static constexpr int kLayerCount = 25;
    static constexpr int kCharacterPriority = 5;

    static BoutField* create();

    // Either window may be null.
    void setUILayers(gui::Window* pLow, gui::Window* pHigh);
    // Nothing happens without a layer for the priority.
    void addObject(int priority, BoutObjectBase* pObject);
    // Nothing happens when the priority's window is not set.
    void addComponent(int priority, gui::Component* pComponent);
    void removeObject(BoutObjectBase* pObject);
    void removeComponent(gui::Component* pComponent);
    // The field's own layer, a UI window, or null above the last priority.
    engine::Node* getLayer(int priority) const;
    // True when every bout object in the field's own layers is active.
    bool isActiveAllObjects() const;
    // True when the priority has no layer.
    bool isActiveAllObjectsInLayer(int priority) const;
    // Objects lower on the screen are drawn over those higher up.
    void sortObject(int priority);
    void terminate();

    void onEnter() override;
    void onExit() override;
    void update(float time) override;

protected:
    BoutField() = default;
    ~BoutField() override = default;

private:
    bool init() override;
    gui::Window* windowFor(int priority, bool components) const;
    static bool isActiveLayer(const engine::Node& layer);

    engine::RefPtr<gui::Window> m_pLowWindow;
    engine::RefPtr<gui::Window> m_pHighWindow;
};

} // namespace jqv
