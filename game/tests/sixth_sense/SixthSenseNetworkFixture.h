/*
 * Joins the sixth-sense tables and model to a scripted game server, so that tests can read the
 * procedures the client sends and play back answers. The constructor starts the tables, then the
 * model, then one listener for each answer type. Those listeners count arrivals in m_received, and
 * answer() watches that count to know when the client has taken an answer in. Login is left to
 * each test, so a test can also run without a connection. The hex helpers turn procedure bytes
 * into readable text and back.
 */
#pragma once

#include "../item/ItemProcedures.h"
#include "SixthSenseFixture.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/PlatformPort.h"

#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/ScriptedPeer.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace sixthsensetest {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// Bytes as hex words of four bytes, the first word the procedure id as sent.
inline std::string hex(const std::string& bytes)
{
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // The space goes before every fourth byte except the first, so there is none at either
        // end: five bytes a9 e2 bd 91 01 give "a9e2bd91 01".
        if (at > 0 && at % 4 == 0) {
            text += ' ';
        }
        char digits[3];
        // Without the cast, a byte such as a9 could be sign-extended to ffffffa9 where char is
        // signed, and the three-character buffer would keep only "ff".
        std::snprintf(digits, sizeof(digits), "%02x", static_cast<unsigned char>(bytes[at]));
        text += digits;
    }
    return text;
}

// The bytes of hex digits, spaces between fields ignored.
inline std::string unhex(const std::string& text)
{
    std::string digits;
    for (const char c : text) {
        if (c != ' ') {
            digits += c;
        }
    }
    std::string bytes;
    // Digits are taken in pairs, so an odd digit at the end is dropped: "a9e" gives the single
    // byte a9.
    for (std::size_t at = 0; at + 1 < digits.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(digits.substr(at, 2), nullptr, 16));
    }
    return bytes;
}

// The sixth-sense tables and model with the network logged in to a scripted game server.
class SixthSenseNetworkFixture : public SixthSenseFixture {
protected:
    SixthSenseNetworkFixture()
    {
        startTables();
        jqv::sixth_sense::initialize();
        // The map is a member with an initializer, so it is already filled when this body runs.
        // The lambda takes its own copy of the id because the loop binding ends with each pass.
        for (const auto& [procedureId, type] : m_answerTypes) {
            jqv::NetworkManager::event[type].addEventListener(
                this, [this, procedureId = procedureId](jqv::NetworkObject*) { ++m_received[procedureId]; });
        }
    }
    ~SixthSenseNetworkFixture() override
    {
        // The listeners hold this and sit in a static event table, so they must be removed before
        // the fixture's members are destroyed.
        for (const auto& [procedureId, type] : m_answerTypes) {
            jqv::NetworkManager::event[type].removeEventListener(this);
        }
        // This runs while m_game still exists, since members are destroyed after the destructor
        // body. The base destructor calls terminate a second time.
        jqv::sixth_sense::terminate();
    }

    void login() { m_game.login(); }

    // The procedures of one id the client sent, in order.
    std::vector<std::string> sent(std::uint32_t procedureId) const
    {
        return m_game.peer().receivedGameProcedures(procedureId);
    }

    bool waitSent(std::uint32_t procedureId, std::size_t count)
    {
        // The wait is bounded, so callers assert the result. It accepts more than count
        // procedures, and a test that needs an exact number checks the size itself.
        return m_harness.runUntil([&] { return sent(procedureId).size() >= count; }, 2000);
    }

    // Sends an answer and runs frames until the client has taken it in.
    template <class... Arguments> void answer(std::uint32_t procedureId, const Arguments&... arguments)
    {
        // The count is taken before sending, so earlier answers with the same id cannot end the
        // wait. The wait's result is not returned; an answer that never arrives shows only in the
        // test's later checks.
        const std::size_t before = m_received[procedureId];
        m_game.peer().sendGameProcedure(itemtest::procedure(procedureId, arguments...));
        m_harness.runUntil([&] { return m_received[procedureId] > before; }, 2000);
    }

    std::map<std::uint32_t, jqv::ReceiveEventType> m_answerTypes{
        {Ids::FUNCTION_ID_C_GMCL_GET_SIXTH_SENSE_STATUS_Response,
         jqv::ReceiveEventType::C_GMCL_GET_SIXTH_SENSE_STATUS_Response},
        {Ids::FUNCTION_ID_C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response,
         jqv::ReceiveEventType::C_GMCL_GET_AVAILABLE_SIXTH_SENSES_Response},
        {Ids::FUNCTION_ID_C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES_Response,
         jqv::ReceiveEventType::C_GMCL_CHANGE_EQUIPPED_SIXTH_SENSES_Response},
    };
    std::map<std::uint32_t, std::size_t> m_received;
    // Declared after the maps, so it is destroyed before them.
    testkit::LoggedInGame m_game{m_harness};
};

} // namespace sixthsensetest
