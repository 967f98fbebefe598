/*
 * Gives bout objects a default sorting value, taken from their height, and an empty touch area.
 */
#include "battle/BoutObjectBase.h"

namespace jqv {

int BoutObjectBase::getLocalPriority() const
{
    return static_cast<int>(getPosition().y);
}

engine::Rect BoutObjectBase::getTouchRect() const
{
    return {};
}

} // namespace jqv
