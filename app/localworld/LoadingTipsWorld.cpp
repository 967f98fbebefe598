/*
 * Feeds the client's loading screen with tips over the game connection. The handler added to the
 * world reads the procedure id of each unit it is given and answers a character login or a request
 * for tips with one message, its list built anew from a fixed table. No state is kept between
 * requests, so both cases get the same tips in the same order.
 */
#include "localworld/LoadingTipsWorld.h"

#include "protocol/login_social_field.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include "localworld/Procedure.h"
#include "testing/peer/GameProcedureReader.h"

namespace vardel::localworld {

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// The timing of a tip shown on an ordinary move between areas.
constexpr int kOrdinaryTiming = 0;

GmClProto::t_WarpTipsMessageArray tipsList()
{
    GmClProto::t_WarpTipsMessageArray list;
    for (const char* tip : LoadingTipsWorld::tips()) {
        list.add(GmClProto::t_WarpTipsMessage(kOrdinaryTiming, tip));
    }
    return list;
}

} // namespace

// The table is a function static, so the reference stays valid after the call.
const std::vector<const char*>& LoadingTipsWorld::tips()
{
    // A backslash and "n" is the list's line break.
    static const std::vector<const char*> s_tips = {
        "Rest at an inn to heal\\nbefore a long road.",
        "Tap the ground to run there.",
        "The keeper's board lists\\nthe quests you may take.",
    };
    return s_tips;
}

void LoadingTipsWorld::serve(testkit::LocalLoginWorld& world)
{
    world.addGameAnswers(testkit::answersOf([](testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) {
        const unsigned int id = testkit::GameProcedureReader(unit.payload).procedureId();
        if (id == Ids::FUNCTION_ID_C_GMCL_CHAR_LOGIN_REQ ||
            id == Ids::FUNCTION_ID_C_GMCL_WARP_TIPS_MESSAGE_REQ) {
            peer.sendGameProcedure(procedure(Ids::FUNCTION_ID_S_GMCL_WARP_TIPS_MESSAGE, tipsList()));
        }
    }));
}

} // namespace vardel::localworld
