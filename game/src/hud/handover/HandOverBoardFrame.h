#pragma once

#include "gui/Image9Slice.h"
#include "gui/SolidColorRectangle.h"
#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <functional>

namespace jqv {

// The frame both hand-over boards share: a darkened backdrop over the whole design area and the
// 640 by 640 base that holds the page, with their fades in and out.
class HandOverBoardFrame {
public:
    // Sets the board's anchor and size and adds the backdrop and the base; false when a picture is
    // missing.
    bool build(gui::Window& board);
    // The page goes on the base, centred.
    void addPage(gui::Component* pPage, int zOrder);
    void fadeIn();
    // The base shrinks away and the backdrop fades, then `onEnd` runs.
    void fadeOut(const std::function<void()>& onEnd);

    gui::SolidColorRectangle* getBackdrop() const { return m_pBackdrop.get(); }
    gui::Image9Slice* getBase() const { return m_pBase.get(); }

private:
    engine::RefPtr<gui::SolidColorRectangle> m_pBackdrop;
    engine::RefPtr<gui::Image9Slice> m_pBase;
};

} // namespace jqv
