#pragma once

#include "corelib/memory/MemObject.h"
#include "corelib/object/SmartPtr.h"

namespace tavol {

class PropertyList;

// An object described by its own property list.
class Entity : public MemObject {
public:
    Entity();
    virtual ~Entity();

    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    PropertyList& getPropertyList() { return *m_pPropertyList; }

private:
    SmartPtr<PropertyList> m_pPropertyList;
};

} // namespace tavol
