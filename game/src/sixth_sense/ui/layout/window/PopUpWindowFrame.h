#pragma once

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>

namespace jqv::gui {
class Component;
class SolidColorRectangle;
class Window;
} // namespace jqv::gui

namespace jqv::sixth_sense {

// The frame both sixth-sense pop-ups share: the window stands on the bottom edge of the front HUD's
// target rectangle, a black backdrop under the layout swallows the touches behind it, and the layout
// pops up with the "PopUpDown" action while the backdrop fades.
class PopUpWindowFrame {
public:
    static constexpr const char* kActionName = "PopUpDown";
    static constexpr float kOpenDuration = 0.4f;
    static constexpr float kCloseDuration = 0.15f;
    static constexpr std::uint8_t kBackdropAlpha = 128;
    // Front HUD board, menu content and feature page.
    static constexpr std::uint32_t kAttributes = 0x10030;

    PopUpWindowFrame();
    virtual ~PopUpWindowFrame();
    PopUpWindowFrame(const PopUpWindowFrame&) = delete;
    PopUpWindowFrame& operator=(const PopUpWindowFrame&) = delete;

    // Places the window and builds the layout into it; false, with the window left empty, when the
    // layout cannot be built.
    bool build(gui::Window& window, const char* pLayoutFile);
    void open();
    // Runs `finished` when the pop-down has ended, or at once without the action.
    void close(const std::function<void()>& finished);

    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::SolidColorRectangle* getBackdrop() const { return m_pBackdrop.get(); }

private:
    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::SolidColorRectangle> m_pBackdrop;
};

} // namespace jqv::sixth_sense
