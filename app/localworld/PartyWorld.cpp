#include "localworld/PartyWorld.h"

#include "base/json11/Json.h"

#include <string>

namespace vardel::localworld {

void PartyWorld::serve(testkit::LocalLoginWorld& world)
{
    // Without a party of its own the list asks for the members of no leader.
    const json11::Json members = json11::Json::object{
        {"ownerinfo",
         json11::Json::object{{"partyuid", "0"},
                              {"cuid", std::to_string(testkit::LocalLoginWorld::kFirstCharacter)},
                              {"name", "Hunter"}}},
        {"list", json11::Json::object{{"header", json11::Json::object{}}, {"body", json11::Json::array{}}}}};
    world.web().answer("/party/members/", testkit::HttpAnswer::json(members.dump()));
}

} // namespace vardel::localworld
