#pragma once

#include "base/event/Delegate.h"
#include "base/event/Event.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"

#include <memory>

namespace engine {
class Node;
class TouchListener;
} // namespace engine

namespace jqv {

// Covers the screen with a half-transparent black rectangle that takes every touch while shown.
// Main thread only.
class DeactivateInputLayer {
public:
    using TapDelegate = event::Delegate<void()>;
    using TapEvent = event::Event<TapDelegate>;

    static constexpr unsigned char kDisplayAlpha = 128;

    static void initialize();
    // Made on first use.
    static DeactivateInputLayer* getInstance();
    static void terminate();

    // Moves the root under `pParent` when it is not null.
    void linkToRender(engine::Node* pParent);
    // A second show or hide in the same state does nothing.
    void show();
    void hide();
    bool isShown() const { return m_shown; }

    void createDisplayComponent();
    void runShowAction();
    void runHideAction();

    // Fires for each touch that lands on the shown rectangle.
    TapEvent& getTapEvent() { return m_tapEvent; }
    engine::Node* getRootComponent() const { return m_pRootComponent.get(); }
    engine::Node* getDisplayButton() const { return m_pDisplayButton.get(); }

private:
    DeactivateInputLayer();

    bool takesTouch(engine::Node* pButton, const engine::Vec2& location) const;

    static std::unique_ptr<DeactivateInputLayer> s_pInstance;

    std::shared_ptr<engine::Node> m_pRootComponent;
    engine::RefPtr<engine::Node> m_pDisplayButton;
    TapDelegate m_tapDelegate;
    TapEvent m_tapEvent{m_tapDelegate};
    bool m_shown = false;
};

} // namespace jqv
