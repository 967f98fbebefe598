// Writes the seed corpus of the dispatcher's fuzz target: every received procedure with drawn
// arguments followed by a frame, and for each family of procedures the game's handlers take (the
// HUD, the server's commands, the field, jobs, social rewards, the fusion campaign, push
// notifications, the entrance tips, resources, the own character, the session and the warp) its
// procedures in a row with frames between them. Run again when the catalogue changes:
//   network_session_dispatch_seeds fuzz/network_session_dispatch/corpus
#include "DispatchSteps.h"

#include "game/testing/SeedCorpus.h"
#include "protocol/battle_quest.h"
#include "protocol/common.h"
#include "protocol/login_social_field.h"
#include "protocol/testing/ProcedureFactories.h"
#include "protocol/tests/support/RandomValues.h"

#include <any>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Samples = std::vector<std::pair<std::string, std::vector<unsigned char>>>;

struct Family {
    const char* name;
    std::vector<const char*> procedures;
};

const std::vector<Family> kFamilies = {
    {"hud",
     {"S_GMCL_EXEC_SKIT_EVENT", "S_GMCL_NOTIFY_DEPOSIT_BONUS_TABLE", "S_GMCL_QUEST_BOARD_OPEN",
      "S_GMCL_VOYAGE_STAY_TIME", "S_GMCL_NOTIFY_INFORMATION_MESSAGE", "S_GMCL_CHAR_LEVEL_MODIFY",
      "S_GMCL_WINDOW_OPEN", "S_GMCL_WINDOW_CLOSE", "S_GMCL_MESSAGE", "S_GMCL_FORMAT_MSG_SEND"}},
    {"server_commands",
     {"S_GMCL_TELOP_SYNC", "S_GMCL_APP_REVIEW_INFO", "S_GMCL_SEND_WARNING", "S_GMCL_SEND_URL",
      "S_GMCL_OPEN_APPLICATION", "C_GMCL_CONFIRM_WARNING_Response", "S_GMCL_CAN_EXEC_COMMAND"}},
    {"field",
     {"S_GMCL_WEATHER", "S_GMCL_WEATHER_COUNT", "C_GMCL_WEATHER_DETAIL_Response", "S_GMCL_PLAYER_APPEAR",
      "S_GMCL_NPC_APPEAR", "S_GMCL_CHAR_MOVE_REQ", "S_GMCL_CHAR_POS_MODIFY", "S_GMCL_CHAR_FIELD_EFFECT",
      "S_GMCL_OBJECT_DISAPPEAR"}},
    {"jobs",
     {"S_GMCL_JOB_CHANGE_INFO", "S_GMCL_JOB_ABILITY_STATUS_INFO",
      "S_GMCL_JOB_ABILITY_STATUS_INFO_DEVIDE_SEND_PARAM"}},
    {"social_rewards",
     {"S_GMCL_ADVERTISED_APPLICATION_REWARD_UPDATE", "C_GMCL_COLLABO_BRYX_REWARD_REQ_Response",
      "S_GMCL_LOGINBONUS_NOTIFICATION"}},
    {"fusion_campaign", {"S_GMCL_NOTIFY_FUSION_CAMPAIGN_BONUS", "C_GMCL_LOT_CORE_Response"}},
    {"push",
     {"C_GMCL_PUSH_NOTIFICATION_REGISTER_DEVICE_Response",
      "C_GMCL_PUSH_NOTIFICATION_UPDATE_OPTIONS_Response"}},
    {"entrance_tips", {"S_GMCL_WARP_TIPS_MESSAGE", "S_GMCL_WARP_TIPS_MESSAGE"}},
    {"resources", {"S_GMCL_BATTLE_INITIALIZE", "S_GMCL_MINIMAP_LOAD", "S_GMCL_QUEST_MINIMAP_LOAD"}},
    {"own_character",
     {"S_GMCL_PVP_SELF_INFO", "S_GMCL_OBJECT_PARAM", "C_GMCL_SET_NAME_PREFIX_Response",
      "S_GMCL_SYNC_EVENT_FLAGS", "S_GMCL_PAYMENT_POINT", "S_GMCL_CHAR_PROFILE",
      "C_GMCL_CHAR_PROFILE_UPDATE_Response"}},
    {"session",
     {"S_COMMUNICATION_PING_REQ", "S_COMMUNICATION_CONDITION", "S_GMCL_SYNC_TIMER",
      "S_GMCL_ACCOUNT_CHAR_INFO", "S_GMCL_LOCKED_SERVER_INFO", "C_GMCL_ACCOUNT_ZONEIN_REQ_Response",
      "S_GMCL_PLAYER_KICKOUT"}},
};

const GmClProto::testing::ProcedureFactory& factoryOf(const char* name)
{
    for (const auto& factory : GmClProto::testing::receivedProcedureFactories()) {
        if (std::strcmp(factory.name, name) == 0) {
            return factory;
        }
    }
    throw std::invalid_argument(std::string("no received procedure ") + name);
}

std::string encoded(const GmClProto::testing::ProcedureFactory& factory, const std::any& arguments)
{
    tavol::Buffer buffer(0);
    factory.encode(buffer, arguments);
    const auto& bytes = buffer.getStorage();
    return std::string(bytes.begin(), bytes.begin() + buffer.getUsedSize());
}

std::string drawn(const char* name, GmClProto::testing::RandomValues& values)
{
    const auto& factory = factoryOf(name);
    return encoded(factory, factory.makeArguments(values));
}

// A warp to a server at another port (the run's second server), then the area's entry and the warp's
// end, as the server sends them.
std::vector<unsigned char> warpSeed(GmClProto::testing::RandomValues& values)
{
    GmClProto::t_WarpAreaInfo toArea;
    toArea.iAreaID = 2;
    const std::string warp =
        encoded(factoryOf("S_GMCL_WARP"),
                std::any(std::make_tuple(GmClProto::t_WarpUID(1, 2), tavol::string("field.test"), 7000,
                                         GmClProto::t_WarpAreaInfo(), toArea, GmClProto::e_WarpReason(),
                                         tavol::string("fade"))));
    dispatchsteps::Script script;
    script.message(warp).frames(4);
    for (const char* name : {"S_GMCL_AREA_ENTER", "S_GMCL_WARP_EFFECT_APPEAR", "S_GMCL_WARP_FINISH"}) {
        script.message(drawn(name, values)).frames(2);
    }
    return script.bytes();
}

// The server's commands with arguments the game acts on: a web page to open, an application to open
// through a resource script and a skit to play.
std::vector<unsigned char> actedCommandsSeed()
{
    dispatchsteps::Script script;
    script
        .message(encoded(factoryOf("S_GMCL_SEND_URL"),
                         std::any(std::make_tuple(tavol::string("https://example.test/news?id=7")))))
        .frames(2);
    script
        .message(
            encoded(factoryOf("S_GMCL_OPEN_APPLICATION"),
                    std::any(std::make_tuple(tavol::string("intent/open_store.lua"), tavol::string("id=7")))))
        .frames(2);
    script
        .message(
            encoded(factoryOf("S_GMCL_EXEC_SKIT_EVENT"),
                    std::any(std::make_tuple(GmClProto::t_ScriptUID(), tavol::string("skit/event_001.lua")))))
        .frames(4);
    return script.bytes();
}

Samples samples()
{
    GmClProto::testing::RandomValues values(41);
    Samples all;
    for (const auto& factory : GmClProto::testing::receivedProcedureFactories()) {
        dispatchsteps::Script script;
        script.message(encoded(factory, factory.makeArguments(values))).frames(1);
        all.emplace_back(factory.name, script.bytes());
    }
    for (const Family& family : kFamilies) {
        dispatchsteps::Script script;
        for (const char* name : family.procedures) {
            script.message(drawn(name, values)).frames(2);
        }
        all.emplace_back(std::string("family_") + family.name, script.bytes());
    }
    all.emplace_back("family_warp", warpSeed(values));
    all.emplace_back("family_acted_server_commands", actedCommandsSeed());
    return all;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return testkit::writeSeedCorpus(argc, argv, samples());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
