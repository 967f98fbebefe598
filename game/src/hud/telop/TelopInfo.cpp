/*
 * Copies a protocol element into a telop, leaving touched at false so the box treats it as
 * waiting.
 */
#include "hud/telop/TelopInfo.h"

#include "protocol/login_social_field/t_TelopElement.h"

namespace jqv {

TelopInfo TelopInfo::fromElement(const GmClProto::t_TelopElement& element)
{
    TelopInfo info;
    info.message = element.message.c_str();
    info.priority = element.priority;
    info.flowType = element.flowType;
    info.displayPlace = element.displayPlace;
    return info;
}

} // namespace jqv
