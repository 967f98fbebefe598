#pragma once

#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"

#include <cstdint>
#include <string>

namespace testkit {

// Pings a scripted game server sends behind its messages to learn when the client has read them: the
// client answers a ping only once the messages before it have been dispatched.
class DispatchMarks {
    using Procedures = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

public:
    static constexpr std::uint32_t kPingResponse = Procedures::FUNCTION_ID_S_COMMUNICATION_PING_REQ_Response;

    explicit DispatchMarks(ScriptedPeer& peer) : m_peer(peer) {}

    // Sends the next mark behind what the server has sent so far; returns its number.
    int send()
    {
        const int mark = ++m_marks;
        m_peer.sendGameProcedure(GameProcedureWriter(kPingRequest).i32(kMarkWord).i32(mark).bytes());
        return mark;
    }

    bool answered(int mark) const
    {
        for (const std::string& answer : m_peer.receivedGameProcedures(kPingResponse)) {
            GameProcedureReader reader(answer);
            if (reader.i32() == kMarkWord && reader.i32() == mark) {
                return true;
            }
        }
        return false;
    }

private:
    static constexpr std::uint32_t kPingRequest = Procedures::FUNCTION_ID_S_COMMUNICATION_PING_REQ;
    // The first word of a mark's ping; the second counts the marks.
    static constexpr int kMarkWord = 0x7e57;

    ScriptedPeer& m_peer;
    int m_marks = 0;
};

} // namespace testkit
