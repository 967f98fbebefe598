#pragma once

#include "flash/resource/FlashResource.h"

namespace jqv {

// The head every record of a flash resource begins with: the resource it belongs to (null for the
// document, properties, colour properties and keyframes) and the number of its type.
class FlashResource::Element {
public:
    explicit Element(ElementKind kind) : m_kind(kind) {}

    FlashResource* getOwner() const { return m_pOwner; }
    void setOwner(FlashResource* pOwner) { m_pOwner = pOwner; }
    ElementKind getKind() const { return m_kind; }

private:
    FlashResource* m_pOwner = nullptr;
    ElementKind m_kind;
};

} // namespace jqv
