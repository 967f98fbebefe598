#pragma once

#include "engine/math/Rect.h"

namespace engine {
class Node;
} // namespace engine

namespace jqv {

class IFieldDrawable;

// What the field asks of the drawer of its terrain.
class IFieldDrawer {
public:
    virtual ~IFieldDrawer() = default;
    virtual bool build(const IFieldDrawable& drawable) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual engine::Node* getTerrainNode() const = 0;
    virtual engine::Node* getStructureNode() const = 0;
    virtual void removeFromParent() = 0;
    virtual engine::Rect getBoundingBox() const = 0;

protected:
    IFieldDrawer() = default;
    IFieldDrawer(const IFieldDrawer&) = default;
    IFieldDrawer& operator=(const IFieldDrawer&) = default;
};

} // namespace jqv
