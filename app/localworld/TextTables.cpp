#include "localworld/TextTables.h"

#include "common/json11/Json.h"
#include "system/localize/LocalizeText.h"

#include <string>
#include <vector>

namespace vardel::localworld {

namespace {

using json11::Json;

// The loading layer's window and the words it shows while it waits.
Json loadingSettings()
{
    const auto message = [](const char* text) { return Json::object{{"text", text}, {"text_end", "..."}}; };
    return Json::object{{"window", Json::object{{"normal", "gui/loading/loading_layer.lua"}}},
                        {"message", Json::object{{"data_loading", message("Loading data")},
                                                 {"gift_getting", message("Receiving your gifts")},
                                                 {"gift_selling", message("Selling your gifts")}}}};
}

// No side cover: the field fills the screen's width.
Json settings()
{
    return Json::object{{"gui_bg_settings", Json::object{{"num", 0}}}};
}

// Every ranking is public, with its own words.
Json rankingTexts()
{
    const std::pair<const char*, const char*> kinds[] = {{"overall", "Overall"},
                                                         {"attack", "Attack"},
                                                         {"defense", "Defence"},
                                                         {"magicatk", "Magic attack"},
                                                         {"magicdef", "Magic defence"},
                                                         {"hp", "Hit points"},
                                                         {"criticalrate", "Critical rate"},
                                                         {"hitrate", "Hit rate"},
                                                         {"avoidrate", "Evasion"},
                                                         {"fireatk", "Fire attack"},
                                                         {"wateratk", "Water attack"},
                                                         {"windatk", "Wind attack"},
                                                         {"earthatk", "Earth attack"},
                                                         {"lightatk", "Light attack"},
                                                         {"darkatk", "Dark attack"},
                                                         {"pvp", "Duels"}};
    Json::object infos;
    for (const auto& [word, name] : kinds) {
        infos[word] = Json::object{{"public", true},
                                   {"typename", word},
                                   {"linename", name},
                                   {"selectedname", name},
                                   {"recordparamname", word},
                                   {"requestactionforlist", std::string("ranking/") + word + "/list"},
                                   {"requestactionforsummary", std::string("ranking/") + word + "/summary"}};
    }
    return Json::object{{"ranking_type_infos", infos},
                        {"ranking_texts", Json::object{{"not_rank", "Not ranked"},
                                                       {"updatetime_text", "Updated %s"},
                                                       {"record_texts", Json::object{{"rank", "Rank %d"}}}}}};
}

// The chat polls the world log every ten seconds and asks for twenty characters at once.
Json chatOption()
{
    return Json::object{
        {"chatOption",
         Json::object{{"web_request", Json::object{{"char_info_count_at_once", 20}}},
                      {"world_chat", Json::object{{"update_interval", 10000}, {"request_start_time", 0}}},
                      {"area_chat", Json::object{{"request_start_time", 0}}}}}};
}

Json sixthSenseSettings()
{
    return Json::object{{"sixth_sense_ui_settings", Json::object{{"target_rarity", 1}, {"max_level", 10}}}};
}

Json dropList(const char* table, const char* name, const char* label)
{
    return Json::object{{table, Json::array{Json::object{{"name", name}, {"line", label}}}},
                        {"default", Json::object{{"name", name}, {"mode", "descending"}}}};
}

// No event notice is running.
Json eventSetting()
{
    return Json::object{{"event_setting", Json::object{{"version", 1}, {"url_default", ""}, {"num", 0}}}};
}

// The telops' words are white, and gold for the urgent ones.
Json telopSettings()
{
    const auto colour = [](int red, int green, int blue) {
        return Json::object{{"enabled", true}, {"red", red}, {"green", green}, {"blue", blue}};
    };
    Json::object colours{{"default", colour(255, 255, 255)}};
    for (int priority = 0; priority <= 5; ++priority) {
        colours["priority_" + std::to_string(priority)] =
            priority >= 3 ? colour(255, 210, 80) : colour(255, 255, 255);
    }
    return Json::object{{"telop_settings", Json::object{{"label_color", colours}}}};
}

// The chat's prompts and its refusals.
Json chatText()
{
    return Json::object{
        {"chatText",
         Json::object{{"enablechat", "Tap here to chat"},
                      {"disablechat_stamp", "Stamps cannot be sent here"},
                      {"direct_chat_target_name_prefix", "To "},
                      {"world_chat_send_confirm", "Send this message to everyone in the world?"},
                      {"hour1", "1 hour"},
                      {"min1", "1 minute"},
                      {"min10", "10 minutes"},
                      {"min30", "30 minutes"},
                      {"error_popup",
                       Json::object{{"direct_select_target", "Choose whom to talk to first."},
                                    {"group_join_group", "Join a group to talk in it."},
                                    {"party_join_party", "Join a party to talk in it."},
                                    {"world_time_limit", "Wait a moment before you talk to the world again."},
                                    {"lock_time_limit_day", "Your chat is locked for some days."},
                                    {"lock_time_limit_hour", "Your chat is locked for some hours."},
                                    {"lock_time_limit_minutes", "Your chat is locked for some minutes."}}}}}};
}

// The words of the login's, the connection's and the version check's pop-ups.
Json systemStrings()
{
    return Json::object{
        {"application", Json::object{{"return_to_title", "Returning to the title screen."},
                                     {"exit_message", "Quit the game?"}}},
        {"network_system",
         Json::object{
             {"error_messages",
              Json::object{
                  {"disconnection", Json::object{{"body", "The connection to the server was lost."},
                                                 {"retry", "Connecting to the server again."}}},
                  {"call_hostentry", Json::object{{"connect", "The server cannot be reached."},
                                                  {"timeout", "The server did not answer in time."},
                                                  {"lost_world", "This world is no longer open."},
                                                  {"parse", "The server's answer could not be read."}}},
                  {"login", Json::object{{"general", "The login failed."},
                                         {"limited", "This account cannot log in at the moment."},
                                         {"not_created", "This character could not be found."},
                                         {"maintenance", "The game is under maintenance."}}}}},
             {"warning_messages", Json::object{{"maintenance", "Maintenance starts soon."}}}}},
        {"client_version",
         Json::object{
             {"platform",
              Json::object{{"android", Json::object{{"latest_version_exists", "A newer version is out."},
                                                    {"deny_connect_gmsv", "Please update the game to play."},
                                                    {"iligal_version", "This version cannot be used."}}}}}}}};
}

Json patchStrings()
{
    return Json::object{
        {"patch", Json::object{{"error_messages",
                                Json::object{{"failedJitDownload", "A file could not be downloaded."},
                                             {"failedNetwork", "The download failed."},
                                             {"failedOutOfStorageSpace", "There is not enough space."},
                                             {"freeSpace", "Free space: "}}}}}};
}

Json characterMakeTexts()
{
    return Json::object{{"character_sex_confirm", "Play as this hunter?"},
                        {"default_character_name", "Hunter"}};
}

std::string path(const std::string& name)
{
    return "json_resource/" + name + ".json";
}

// The client names its tables from the package root: "./json_resource/NAME.json".
std::string inPackage(const std::string& tablePath)
{
    return tablePath.rfind("./", 0) == 0 ? tablePath.substr(2) : tablePath;
}

} // namespace

Files textTables()
{
    Files files;
    // Every table the client reads is there; those whose words the way to the field shows get them below.
    for (const std::string& tablePath : jqv::LocalizeText::getTablePaths()) {
        files[inPackage(tablePath)] = Json(Json::object{}).dump();
    }
    files[path("loading_settings")] = loadingSettings().dump();
    files[path("settings")] = settings().dump();
    files[path("ranking_texts")] = rankingTexts().dump();
    files[path("chat_option")] = chatOption().dump();
    files[path("character_encounter_setting")] =
        Json(Json::object{{"pvp", Json::object{{"battle_entry_timeout", 5.0}}}}).dump();
    files[path("sixth_sense_ui_settings")] = sixthSenseSettings().dump();
    files[path("sixth_sense_filter_labels")] = dropList("sixth_sense_filter_labels", "all", "All").dump();
    files[path("sixth_sense_sort_labels")] = dropList("sixth_sense_sort_labels", "level", "Level").dump();
    files[path("event_setting")] = eventSetting().dump();
    files[path("telop_settings")] = telopSettings().dump();
    files[path("chat_text")] = chatText().dump();
    files[path("system_strings")] = systemStrings().dump();
    files[path("patch_strings")] = patchStrings().dump();
    files[path("charactermake_texts")] = characterMakeTexts().dump();
    return files;
}

} // namespace vardel::localworld
