#pragma once

#include "network/port/FeaturePorts.h"

#include <cstdint>
#include <string>

namespace GmClProto {
class t_ObjectParamOne;
class t_PvPTeamUID;
} // namespace GmClProto

namespace jqv {

class GiftUpdateInfo;

// The own character's record. The login character id is the character id's 32-bit halves, high
// half first; 0 before a character has logged in.
class OwnPort {
public:
    virtual ~OwnPort() = default;

    virtual std::uint64_t getLoginCUID() const { return 0; }
    virtual std::string getProfile() const { return std::string(); }
    virtual void setProfile(const std::string& profileText) { FeaturePorts::logNotWired("OwnPort::setProfile"); }
    virtual void setPlayerParam(const GmClProto::t_ObjectParamOne& param)
    {
        FeaturePorts::logNotWired("OwnPort::setPlayerParam");
    }
    virtual void setPaymentPoint(unsigned, unsigned) { FeaturePorts::logNotWired("OwnPort::setPaymentPoint"); }
    virtual void receiveGiftUpdateInfo(const GiftUpdateInfo&) { FeaturePorts::logNotWired("OwnPort::receiveGiftUpdateInfo"); }
    virtual void receivePvPInfo(int, int, const GmClProto::t_PvPTeamUID&, int)
    {
        FeaturePorts::logNotWired("OwnPort::receivePvPInfo");
    }
};

} // namespace jqv
