#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <vector>

namespace jqv::gui {

// A component whose children draw only inside its rectangle on screen (inside the box already in
// force, when it sits in another clipping component), and which can leave out, for one draw, the
// children that lie wholly outside it. A scroll component inside another locks the outer one while
// it scrolls, so the outer one leaves the touch alone.
class Scroll : public Component {
public:
    static Scroll* create();

    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
               std::uint32_t parentFlags) override;

    // The rectangle on screen the children are clipped to; zero here, so a plain scroll clips all.
    virtual engine::Rect calcScreenViewRect() const;

    void enableScrollLock() { m_scrollLock = true; }
    void disableScrollLock() { m_scrollLock = false; }
    bool isScrollLock() const { return m_scrollLock; }
    void setParentScrollComponent(Scroll* pParent) { m_pParentScrollComponent = pParent; }
    Scroll* getParentScrollComponent() const { return m_pParentScrollComponent; }

    // Hides, for this draw, the visible components whose box does not meet `visibleRect` (in their
    // parent's space); `endCulling` shows them again.
    void beginCulling(const engine::Rect& visibleRect, const ComponentList& components);
    void endCulling();
    // False when the two only touch or lie apart.
    static bool intersectRectForCulling(const engine::Rect& a, const engine::Rect& b);

protected:
    Scroll() = default;
    ~Scroll() override = default;

private:
    bool m_scrollLock = false;
    // Not retained: the enclosing component outlives what it holds.
    Scroll* m_pParentScrollComponent = nullptr;
    std::vector<engine::RefPtr<Component>> m_culled;
};

} // namespace jqv::gui
