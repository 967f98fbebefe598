/*
 * Gives encounter tests a logged-in client whose outgoing procedures can be compared byte for
 * byte. The managers and the own identifier are set up before the login, and characters added
 * afterwards go to the shared character manager that the encounters scan. A test triggers sending,
 * waits with sentCount() and then compares sent() with what procedure() encodes.
 */
#pragma once

#include "../../network/NetworkTestLog.h"
#include "../FieldCharacterFixture.h"
#include "character/CharacterManager.h"
#include "character/OwnManager.h"
#include "character/OwnManagerPort.h"
#include "network/NetworkManager.h"
#include "network/port/LoginPort.h"
#include "network/port/OwnPort.h"
#include "network/port/PlatformPort.h"

#include "engine/testing/Harness.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/runtime/ProcedureEncoding.h"
#include "testing/peer/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace charactertest {

constexpr std::uint64_t kSelfCUID = 0x0000000700000008ull;

template <class... Arguments> std::string procedure(unsigned int id, const Arguments&... arguments)
{
    tavol::Buffer buffer(0);
    GmClProto::runtime::writeProcedure(buffer, id, arguments...);
    // The length is given explicitly because the encoded bytes may contain zeros, at which a plain
    // C string would end.
    return std::string(reinterpret_cast<const char*>(buffer.getStorage().data()), buffer.getUsedSize());
}

// The own character logged in to a scripted game server on 127.0.0.1, which records what the
// encounters send.
class EncounterWireFixture : public testing::Test {
protected:
    EncounterWireFixture()
    {
        jqv::OwnManager::initialize();
        jqv::character::CharacterManager::getInstance().initialize();
        // The identifier must be known before the login, and a character added with it becomes the
        // own one.
        jqv::FeaturePorts::get<jqv::OwnPort>().setLoginCUID(kSelfCUID);
        m_game.login();
    }

    ~EncounterWireFixture() override
    {
        // This runs before the members are destroyed, so the managers end while the game, the port
        // and the harness still exist.
        jqv::character::CharacterManager::getInstance().terminate();
        jqv::OwnManager::terminate();
    }

    TestCharacter* add(jqv::character::Type type, std::uint64_t cuid)
    {
        TestCharacter* pCharacter = TestCharacter::create(type, cuid);
        jqv::character::CharacterManager::getInstance().addCharacter(pCharacter);
        return pCharacter;
    }

    // What the client sent after its login.
    std::vector<std::string> sent() const
    {
        std::vector<std::string> procedures = m_game.peer().receivedGameProcedures();
        // The first procedure belongs to the login. Dropping it needs at least that one to have
        // been recorded.
        procedures.erase(procedures.begin());
        return procedures;
    }

    bool sentCount(std::size_t count)
    {
        // Succeeds as soon as there are at least count procedures, so a test that must rule out
        // extra ones compares the whole list.
        return harness.runUntil([&] { return sent().size() >= count; });
    }

    // Lets the network thread deliver anything still on its way.
    void settle() { harness.step(20); }

    // The harness is declared first because the log and the game are built on it, and it is
    // therefore destroyed last.
    engine::testing::Harness harness;
    NetworkTestLog log{harness};
    testkit::ScopedPort<jqv::OwnPort> ownPort{std::make_unique<jqv::OwnManagerPort>()};
    testkit::LoggedInGame m_game{harness};
};

} // namespace charactertest
