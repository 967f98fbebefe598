#include "localworld/FinishedTutorialsWorld.h"

#include "character/OwnManager.h"

#include "protocol/login_social_field.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include "localworld/Procedure.h"
#include "testing/peer/GameProcedureReader.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vardel::localworld {

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// Flags that stand for something still ahead of the player: the hand-over code's two prompts and
// the covers over the menu, the shop and the community buttons.
constexpr std::array<jqv::e_EventFlagsType, 4> kStillAhead = {76, 77, 90, 91};

// Flag n is bit n mod 64 of element n div 64, the high word holding bits 32 to 63.
GmClProto::t_EventFlags finishedFlags()
{
    constexpr std::size_t kElements = 2;
    std::array<std::uint32_t, kElements * 2> words{};
    for (const jqv::e_EventFlagsType flag : jqv::OwnManager::keptEventFlags()) {
        if (std::find(kStillAhead.begin(), kStillAhead.end(), flag) == kStillAhead.end()) {
            words.at(flag / 32) |= 1u << (flag % 32);
        }
    }
    GmClProto::t_EventFlags flags;
    for (std::size_t element = 0; element < kElements; ++element) {
        flags.add(GmClProto::t_EventFlagsElement(words.at(element * 2 + 1), words.at(element * 2)));
    }
    return flags;
}

} // namespace

void FinishedTutorialsWorld::serve(testkit::LocalLoginWorld& world)
{
    world.addGameAnswers(testkit::answersOf([](testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) {
        if (testkit::GameProcedureReader(unit.payload).procedureId() ==
            Ids::FUNCTION_ID_C_GMCL_CHAR_LOGIN_REQ) {
            peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_SYNC_EVENT_FLAGS, finishedFlags()));
        }
    }));
}

} // namespace vardel::localworld
