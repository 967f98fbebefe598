/*
 * Implements the network layer's OwnPort interface so that receivers need not know OwnManager. The
 * class has no fields of its own; its state lives in the singleton record, so separate port
 * objects see the same character.
 */
#pragma once

#include "network/port/OwnPort.h"

namespace jqv {

// The session's receivers reach the own-character record through this port.
class OwnManagerPort : public OwnPort {
public:
    void setLoginCUID(std::uint64_t cuid) override;
    std::uint64_t getLoginCUID() const override;
    std::string getProfile() const override;
    void setProfile(const std::string& profileText) override;
    void setPlayerParam(const GmClProto::t_ObjectParamOne& param) override;
    void setPaymentPoint(unsigned point, unsigned freePoint) override;
    int getHunterRank() const override;
    // Gives -1 until a job has been received.
    int getJobID() const override;
    int getLevel() const override;
    int getOverallPower() const override;
    void receiveGiftUpdateInfo(const GiftUpdateInfo& info) override;
    // The team UID arrives as two halves and is stored as one 64-bit number.
    void receivePvPInfo(int battlePoint, int winningStreakCount, const GmClProto::t_PvPTeamUID& teamUID,
                        int jobID) override;
    void receiveEventFlags(const GmClProto::t_EventFlags& flags) override;
    void receiveSetNamePrefixResponse(unsigned requestId, const GmClProto::chat_result& result) override;
};

} // namespace jqv
