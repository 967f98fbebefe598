/*
 * Gives a new entity its own property list, held through a smart pointer.
 */
#include "corelib/task/Entity.h"

#include "corelib/property/PropertyList.h"

namespace tavol {

Entity::Entity() : m_pPropertyList(new PropertyList())
{
}

Entity::~Entity() = default;

} // namespace tavol
