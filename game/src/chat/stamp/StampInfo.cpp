/*
 * Turns a protocol stamp into a plain record and a stamp id into its picture path.
 */
#include "chat/stamp/StampInfo.h"

#include "protocol/login_social_field/stamp_t.h"

#include <cstdio>

namespace jqv::stamp {

StampInfo::StampInfo(const GmClProto::stamp_t& stamp)
    : id(stamp.id), location(stamp.location), availability(stamp.availability)
{
}

std::string generateStampImageFilePath(std::uint32_t id)
{
    char path[48];
    // Id 7 ends in stamp_07.png, id 123 in stamp_123.png; a ten-digit id still fits the buffer.
    std::snprintf(path, sizeof(path), "icon/stamp/stamp_%02u.png", id);
    return path;
}

} // namespace jqv::stamp
