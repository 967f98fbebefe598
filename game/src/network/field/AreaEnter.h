/*
 * Describes an area by its warp uid, its field, area and channel numbers, and its field, map file
 * and BGM names.
 */
#pragma once

#include "network/NetworkObject.h"
#include "protocol/login_social_field/t_GmIntRGB.h"
#include "protocol/login_social_field/t_WarpUID.h"

#include <string>

namespace jqv {

// The area a warp arrives in.
class AreaEnter : public NetworkObject {
public:
    // Autoreleased.
    static AreaEnter* create() { return engine::finishCreate(new AreaEnter(), true); }

    GmClProto::t_WarpUID wuid;
    // The numbers start at 0 and the strings start empty.
    int iFieldID{};
    int iAreaID{};
    int iChNumber{};
    std::string strFieldName;
    std::string strMapFile;
    std::string strBGMName;
    GmClProto::t_GmIntRGB tOffsetValue;

private:
    AreaEnter() = default;
    ~AreaEnter() override = default;
};

} // namespace jqv
