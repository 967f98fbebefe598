/*
 * Gives two field characters their bodies by answering the client's warp-finish procedure with a
 * shape procedure for each. The handler keeps no state, so the shapes are sent again at every
 * warp.
 */
#include "localworld/FieldNpcLooks.h"

#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"

#include "localworld/AvatarPictures.h"

#include "testing/login/CharacterLook.h"
#include "testing/login/world/ConnectionDrop.h"
#include "testing/login/world/FieldNpc.h"
#include "testing/peer/GameProcedureReader.h"

namespace vardel::localworld {

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;

// The figure dressed in the hunters' motions and the parts of the look's number.
std::string npcShape(const testkit::FieldFigure& figure, int partNumber)
{
    testkit::CharacterLook look;
    look.motionObject = kCharacterMotionObject;
    // One number picks body, hair and eyes together, so a figure's parts always match.
    look.body = look.hair = look.eye = partNumber;
    return testkit::characterShapeProcedure(0, figure.cuidLow, look);
}

} // namespace

void FieldNpcLooks::serve(testkit::LocalLoginWorld& world)
{
    // Units with another procedure id pass through with nothing sent.
    world.addGameAnswers(testkit::answersOf([](testkit::ScriptedPeer& peer, const testkit::PeerUnit& unit) {
        if (testkit::GameProcedureReader(unit.payload).procedureId() ==
            Ids::FUNCTION_ID_S_GMCL_WARP_FINISH_Response) {
            // Each shape names its figure by cuidLow, which ties it to the appearance sent before.
            peer.sendGameProcedure(npcShape(testkit::FieldNpc::kKeeper, kKeeperPartNumber));
            peer.sendGameProcedure(npcShape(testkit::ConnectionDrop::kWarden, kWardenPartNumber));
        }
    }));
}

} // namespace vardel::localworld
