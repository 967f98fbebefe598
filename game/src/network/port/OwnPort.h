#pragma once

#include "network/port/FeaturePorts.h"

#include <cstdint>
#include <string>

namespace GmClProto {
class chat_result;
class t_EventFlags;
class t_ObjectParamOne;
class t_PvPTeamUID;
} // namespace GmClProto

namespace jqv {

class GiftUpdateInfo;

// The own character's record. The login character id is the character id's 32-bit halves, high
// half first; 0 before a character has logged in. Until the own-character manager is wired, the
// default keeps the id the login flow stores, so the receivers compare with the logged-in character.
class OwnPort {
public:
    static constexpr const char* kName = "OwnPort";

    virtual ~OwnPort() = default;

    virtual void setLoginCUID(std::uint64_t cuid)
    {
        FeaturePorts::logNotWired(kName, __func__);
        m_loginCUID = cuid;
    }
    virtual std::uint64_t getLoginCUID() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return m_loginCUID;
    }
    virtual std::string getProfile() const
    {
        FeaturePorts::logNotWired(kName, __func__);
        return std::string();
    }
    virtual void setProfile(const std::string& profileText) { FeaturePorts::logNotWired(kName, __func__); }
    virtual void setPlayerParam(const GmClProto::t_ObjectParamOne& param)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void setPaymentPoint(unsigned, unsigned) { FeaturePorts::logNotWired(kName, __func__); }
    // The player parameters the first-purchase analytics event reports; 0 until wired.
    virtual int getHunterRank() const { return notWired(__func__); }
    virtual int getJobID() const { return notWired(__func__); }
    virtual int getLevel() const { return notWired(__func__); }
    virtual int getOverallPower() const { return notWired(__func__); }
    virtual void receiveGiftUpdateInfo(const GiftUpdateInfo&) { FeaturePorts::logNotWired(kName, __func__); }
    virtual void receivePvPInfo(int, int, const GmClProto::t_PvPTeamUID&, int)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    virtual void receiveEventFlags(const GmClProto::t_EventFlags&)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }
    // The answer to the own name prefix request.
    virtual void receiveSetNamePrefixResponse(unsigned requestId, const GmClProto::chat_result& result)
    {
        FeaturePorts::logNotWired(kName, __func__);
    }

private:
    static int notWired(const char* operation)
    {
        FeaturePorts::logNotWired(kName, operation);
        return 0;
    }

    std::uint64_t m_loginCUID = 0;
};

} // namespace jqv
