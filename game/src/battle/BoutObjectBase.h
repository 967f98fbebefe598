#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Node.h"

namespace jqv {

// A node drawn on the bout field: the bout asks it whether it is ready, where it sorts within its
// layer and where it can be touched.
class BoutObjectBase : public engine::Node {
public:
    // True once the object's resources are loaded and it may be shown.
    virtual bool isActive() const = 0;
    // The vertical position truncated toward zero: lower objects sort in front.
    virtual int getLocalPriority() const;
    virtual engine::Rect getTouchRect() const;

    int getDisplayPriority() const { return m_displayPriority; }
    void setDisplayPriority(int priority) { m_displayPriority = priority; }

protected:
    BoutObjectBase() = default;
    ~BoutObjectBase() override = default;

private:
    // The field layer's priority the object was added under; 0 while it is on no field.
    int m_displayPriority = 0;
};

} // namespace jqv
