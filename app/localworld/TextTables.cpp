/*
 * Builds the client's JSON text and settings tables in memory, as a set of files keyed by their
 * path in the package. Small builder functions each return one table as a JSON value, and
 * textTables turns them into strings and files them. It first gives every path the client's
 * localizer lists an empty object, then overwrites the tables that need content, so that order
 * must hold. Format marks such as %d and %s are stored as they stand, for the reader of the table
 * to fill in.
 */
#include "localworld/TextTables.h"

#include "base/json11/Json.h"
#include "system/localize/LocalizeText.h"

#include <string>
#include <vector>

namespace vardel::localworld {

namespace {

using json11::Json;

// The loading layer's window and the words it shows while it waits.
Json loadingSettings()
{
    // Each message is split into its words and its trailing dots, so a reader gets "Loading data"
    // and "..." as two values.
    const auto message = [](const char* text) { return Json::object{{"text", text}, {"text_end", "..."}}; };
    return Json::object{{"window", Json::object{{"normal", "gui/loading/loading_layer.lua"}}},
                        {"message", Json::object{{"data_loading", message("Loading data")},
                                                 {"gift_getting", message("Receiving your gifts")},
                                                 {"gift_selling", message("Selling your gifts")}}}};
}

// No side cover: the field fills the screen's width.
Json settings()
{
    // The count must be given as the number 0; json11 keeps numbers and strings apart, and a
    // quoted "0" would be another type to a reader.
    return Json::object{{"gui_bg_settings", Json::object{{"num", 0}}}};
}

// Every ranking is public, with its own words and the words of a hunter's score in it.
Json rankingTexts()
{
    // One row for each ranking: its key, its display name and the format of its score. The formats
    // take one integer each, so a Power of 1200 reads "Power 1200".
    struct Kind {
        const char* word;
        const char* name;
        const char* score;
    };
    const Kind kinds[] = {{"overall", "Overall", "Power %d"},
                          {"attack", "Attack", "ATK %d"},
                          {"defense", "Defence", "DEF %d"},
                          {"magicatk", "Magic attack", "M.ATK %d"},
                          {"magicdef", "Magic defence", "M.DEF %d"},
                          {"hp", "Hit points", "HP %d"},
                          {"criticalrate", "Critical rate", "Critical %d"},
                          {"hitrate", "Hit rate", "Hit %d"},
                          {"avoidrate", "Evasion", "Evasion %d"},
                          {"fireatk", "Fire attack", "Fire %d"},
                          {"wateratk", "Water attack", "Water %d"},
                          {"windatk", "Wind attack", "Wind %d"},
                          {"earthatk", "Earth attack", "Earth %d"},
                          {"lightatk", "Light attack", "Light %d"},
                          {"darkatk", "Dark attack", "Dark %d"},
                          {"pvp", "Duels", "Wins %d"}};
    Json::object infos;
    // The word serves twice, as the entry's key and as its typename, so the two cannot drift
    // apart. Words must be unique, because a repeated one would replace the earlier entry in the
    // map.
    for (const Kind& kind : kinds) {
        infos[kind.word] = Json::object{{"public", true},
                                        {"typename", kind.word},
                                        {"linename", kind.name},
                                        {"selectedname", std::string(kind.name) + " ranking"},
                                        {"recordparamname", kind.score},
                                        {"requestactionforlist", "%s/list"},
                                        {"requestactionforsummary", "%s/summary"}};
    }
    // The bounds grow from rank1 to rank5, and the last one takes whatever lies past the fourth,
    // so changing the 1,000,000 means changing both rank4 and rank5.
    const Json overRanks = Json::object{{"rank1", "Top 50,000"},
                                        {"rank2", "Top 100,000"},
                                        {"rank3", "Top 500,000"},
                                        {"rank4", "Top 1,000,000"},
                                        {"rank5", "Beyond 1,000,000"}};
    const Json network = Json::object{{"loading", "Reading the ranking..."},
                                      {"unknownerror", "The ranking could not be read."},
                                      {"empty", "Nobody is ranked further."}};
    // A rank's words, and their part beside its digits, by which the rows' rank column is measured.
    const Json record = Json::object{{"rank", "Rank %d"}, {"rank_add", "Rank "}};
    return Json::object{{"ranking_type_infos", infos},
                        {"ranking_texts", Json::object{{"not_rank", "Not ranked"},
                                                       {"updatetime_text", "Updated %d/%d %02d:%02d"},
                                                       {"record_texts", record},
                                                       {"over_rank_texts", overRanks},
                                                       {"network_texts", network}}}};
}

// The chat polls the world log every ten seconds and asks for twenty characters at once.
Json chatOption()
{
    // The world chat's update interval is in milliseconds, 10000 for the ten seconds; the batch
    // size of 20 is a plain count. Both chats start their requests from time 0.
    return Json::object{
        {"chatOption",
         Json::object{{"web_request", Json::object{{"char_info_count_at_once", 20}}},
                      {"world_chat", Json::object{{"update_interval", 10000}, {"request_start_time", 0}}},
                      {"area_chat", Json::object{{"request_start_time", 0}}}}}};
}

// Both values are written as JSON numbers under a single root key that has the same name as the
// file.
Json sixthSenseSettings()
{
    return Json::object{{"sixth_sense_ui_settings", Json::object{{"target_rarity", 1}, {"max_level", 10}}}};
}

// Makes a list with a single choice and names that choice as the default, in descending order.
// Called with "sixth_sense_sort_labels", "level" and "Level", it gives that table one entry named
// "level" with the line "Level", and a default that names "level" too. The name is passed once so
// that the default cannot point at an entry that is not in the list. The table must not be called
// "default": the map keeps one value for a key, and the second would be dropped.
Json dropList(const char* table, const char* name, const char* label)
{
    return Json::object{{table, Json::array{Json::object{{"name", name}, {"line", label}}}},
                        {"default", Json::object{{"name", name}, {"mode", "descending"}}}};
}

// No event notice is running.
Json eventSetting()
{
    // The notice count is 0 and no entries follow it; an added notice needs its entry and a higher
    // count together.
    return Json::object{{"event_setting", Json::object{{"version", 1}, {"url_default", ""}, {"num", 0}}}};
}

// The telops' words are white, and gold for the urgent ones.
Json telopSettings()
{
    // Each colour carries its own enabled flag beside the three channels, which are given in the
    // range 0 to 255.
    const auto colour = [](int red, int green, int blue) {
        return Json::object{{"enabled", true}, {"red", red}, {"green", green}, {"blue", blue}};
    };
    Json::object colours{{"default", colour(255, 255, 255)}};
    // Priorities 0 to 5 each get a key of their own, priority_0 to priority_5. The step lies at 3:
    // priority_2 is still white like the default, and priority_3 is the first in gold (255, 210,
    // 80).
    for (int priority = 0; priority <= 5; ++priority) {
        colours["priority_" + std::to_string(priority)] =
            priority >= 3 ? colour(255, 210, 80) : colour(255, 255, 255);
    }
    return Json::object{{"telop_settings", Json::object{{"label_color", colours}}}};
}

// The chat's prompts and its refusals.
Json chatText()
{
    // The prefix "To " keeps its trailing space, so that a name put after it does not run into it.
    // The refusals sit one level deeper, under error_popup, and hold no format marks, so the locks
    // speak of "some" days, hours or minutes rather than a count.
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
    // The table has three roots: application, network_system and client_version. Under
    // network_system the errors are grouped by the stage that failed, namely a lost connection,
    // the host entry call or the login, while the maintenance warning stands apart from the
    // login's maintenance error. The version texts lie under the platform's name, and android is
    // the one platform given here.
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
    // "Free space: " is a label with a trailing space, left open for an amount to follow; the
    // other three are whole sentences.
    return Json::object{
        {"patch", Json::object{{"error_messages",
                                Json::object{{"failedJitDownload", "A file could not be downloaded."},
                                             {"failedNetwork", "The download failed."},
                                             {"failedOutOfStorageSpace", "There is not enough space."},
                                             {"freeSpace", "Free space: "}}}}}};
}

Json characterMakeTexts()
{
    // These two keys lie directly at the root, without an outer object named after the table as
    // the chat and the gift texts have.
    return Json::object{{"character_sex_confirm", "Play as this hunter?"},
                        {"default_character_name", "Hunter"}};
}

// The community board's words for its lists, their filters and the members' states.
Json communityTexts()
{
    // The empty-list words come twice: once by list, and again by list and filter. In each of the
    // three filtered lists filter0 repeats the plain list's words, for example "No friends yet",
    // so a change to one belongs in the other as well.
    return Json::object{
        {"not_list_info", Json::object{{"platformfriend", "No platform friends"},
                                       {"friend", "No friends yet"},
                                       {"party", "Not in a party"},
                                       {"clan", "Not in a clan"},
                                       {"area", "Nobody else is here"}}},
        {"not_list_info_friend_filter", Json::object{{"filter0", "No friends yet"},
                                                     {"filter1", "No friend is on a quest"},
                                                     {"filter2", "No favourite friends"}}},
        {"not_list_info_platformfriend_filter", Json::object{{"filter0", "No platform friends"}}},
        {"not_list_info_area_filter",
         Json::object{{"filter0", "Nobody else is here"}, {"filter1", "Nobody nearby"}}},
        {"error_list_info", "The list could not be read."},
        {"not_quest_accept", "No quest accepted"},
        {"loading_chardetail", "Loading..."},
        {"not_chardetail", "The hunter could not be read."},
        {"not_party_skill", "No party skill"},
        {"not_clan", "Not in a clan yet"},
        {"party_state", Json::object{{"mumber1", "Solo"}, {"mumber3", "Party of three"}}},
        {"list_view_mode_area", Json::object{{"all", "Everyone"}, {"limit", "Nearby"}}},
        {"list_view_mode_area_selected",
         Json::object{{"all", "Showing everyone"}, {"limit", "Showing nearby"}}},
        {"login_state", Json::object{{"login_now", "Online"},
                                     {"logput_onehour", "Within the hour"},
                                     {"logput_hour", "%llu hours ago"},
                                     {"logput_day", "%llu days ago"},
                                     {"logput_three_dat", "Long absent"}}}};
}

// The shop's age check and the words of a stone purchase's outcomes.
Json shopText()
{
    // The three bands meet without a gap: 20 and over, 16 to 19, and under 16. The warnings below
    // use the same three keys, so each answer finds its own warning; moving a bound means changing
    // the neighbouring question too.
    const Json ages = Json::object{{"over", "Are you 20 or older?"},
                                   {"range", "Are you between 16 and 19?"},
                                   {"under", "Are you under 16?"}};
    const Json warnings = Json::object{{"over", "Purchases are charged to your account."},
                                       {"range", "You may spend up to 5,000 a month."},
                                       {"under", "You may spend up to 2,000 a month."}};
    // Two of these texts show the days left but take them differently: remaining_days_format
    // expects an integer for its %d, and login_redeem a string for its %s. Exchanging the marks
    // would break the formatting. An unknown expiry has its own text without a mark.
    const Json monthlyCard =
        Json::object{{"buy_maybe_succeeded", "The monthly card is yours."},
                     {"buy_maybe_failure", "The monthly card could not be bought."},
                     {"buy_maybe_cancel", "The purchase was cancelled."},
                     {"buy_maybe_charge_succeeded", "The card's stones were credited."},
                     {"buy_maybe_charge_failed", "The card's stones could not be credited."},
                     {"buy_maybe_but_not_charged", "Bought, but its stones are not credited yet."},
                     {"buy_maybe_already_proceeded", "That purchase is already done."},
                     {"get_expiry_date_unknown", "Days left: not known"},
                     {"remaining_days_format", "Days left: %d"},
                     {"getlist_failed", "The monthly cards could not be listed."},
                     {"login_redeem", "Your monthly card brought today's stones. Days left: %s"}};
    // The monthly card's texts are a root of their own beside shopText, not a part of it, although
    // both go into one file. stone_buy_result01 and stone_buy_result02 are two halves of a
    // sentence with spaces at their inner ends: with 50 between them they read "You received 50
    // stones."
    return Json::object{
        {"monthly_card", monthlyCard},
        {"shopText", Json::object{{"age_check", ages},
                                  {"age_warning", warnings},
                                  {"stone_buy_result01", "You received "},
                                  {"stone_buy_result02", " stones."},
                                  {"stone_buy_canceled", "The purchase was cancelled."},
                                  {"stone_buy_purchase_failed", "The purchase failed."},
                                  {"stone_getlist_failed", "The products could not be listed."},
                                  {"stone_buy_maybe_succeeded", "The purchase may have gone through."},
                                  {"stone_buy_purchased_but_not_charged", "Bought, but not credited yet."},
                                  {"stone_buy_charge_failed", "The stones could not be credited."},
                                  {"stone_buy_already_proceeded", "That purchase is already done."}}}};
}

// Where the gacha's pictures lie and how its sales period reads.
Json gachaTexts()
{
    // The paths hold one or two %s marks, and the number matters to whoever fills them: the banner
    // and the box background take a folder and a file name, the effects and group icons one name.
    // The two fixed production effects are what production_effect_format gives for "gold" and
    // "normal", so moving that folder means changing all three.
    return Json::object{
        {"resource_path",
         Json::object{
             {"banner_image_format", "gui/gacha/banner/%s/%s.png"},
             {"title_name_image_format", Json::object{{"payment", "gui/gacha/title_payment.png"},
                                                      {"poro", "gui/gacha/title_poro.png"},
                                                      {"", "gui/gacha/title.png"}}},
             {"production_effect_format", "gui/gacha/production/%s.qxan"},
             {"production_effect", Json::object{{"gold", "gui/gacha/production/gold.qxan"},
                                                {"normal", "gui/gacha/production/normal.qxan"}}},
             {"boxgacha",
              Json::object{{"background_image_format", "gui/gacha/boxgacha/bg/%s/%s.png"},
                           {"effect_format", "gui/gacha/boxgacha/effect/%s.qxan"},
                           {"group_icon_image_format", "gui/gacha/boxgacha/group/%s.png"},
                           {"all_item_acquired_icon_image", "gui/gacha/boxgacha/all_acquired.png"}}}}},
        {"gacha_texts", Json::object{{"sales_period_format", "%04d/%02d/%02d %02d:%02d"},
                                     {"sales_period_end_rest_day_format", "%d days left"},
                                     {"sales_period_end_rest_hour_format", "%d hours left"},
                                     {"sales_period_end_rest_minute_format", "%d minutes left"}}}};
}

// The gift box's outcomes, its sale's warnings and its two orders. A success reads the first text, the
// count and the second, so its words read for one gift as for many.
Json giftText()
{
    // Fills one order's record. lineName is the longer wording and selectedName the short one, as
    // in "Newest first" and "Newest".
    const auto sort = [](int id, const char* type, const char* line, const char* selected) {
        return Json::object{
            {"sortTypeID", id}, {"typeName", type}, {"lineName", line}, {"selectedName", selected}};
    };
    // With a count of 3 the success reads "Gifts received: 3.", so the space after the colon and
    // the lone full stop both belong to the sentence. Receiving and selling have separate roots,
    // and the keys moneyFull and unknown occur in both with different words.
    return Json::object{
        {"giftText", Json::object{{"gift", "Gifts received: "},
                                  {"success", "."},
                                  {"multiFull", "Some gifts could not be received: you are full."},
                                  {"gemFull", "You cannot hold more gems."},
                                  {"moneyFull", "You cannot hold more money."},
                                  {"guildPointFull", "You cannot hold more guild points."},
                                  {"itemFull", "Your inventory is full."},
                                  {"unknown", "The gift could not be received."},
                                  {"unit", ""},
                                  {"noPageInfo", "The gift box could not be read."},
                                  {"sellSelected", "That gift cannot be selected."}}},
        {"giftSellText", Json::object{{"sellRarityWarning", "Rare items are among them."},
                                      {"confirm", "Your money would pass its cap."},
                                      {"moneyFull", "Your money would pass its cap."},
                                      {"notSellItem", "That gift cannot be sold."},
                                      {"unknown", "The sale failed."}}},
        {"giftSortType", Json::object{{"record_1", sort(1, "insert", "Newest first", "Newest")},
                                      {"record_2", sort(2, "expire", "Expiring first", "Expiring")},
                                      {"record_3", Json::object{{"sortTypeID", -1}}}}}};
}

// Takes the bare table name, without folder or ending: "gift_text" gives
// "json_resource/gift_text.json". The result has no leading "./", so it matches the keys that
// inPackage makes.
std::string path(const std::string& name)
{
    return "json_resource/" + name + ".json";
}

// The client names its tables from the package root: "./json_resource/NAME.json".
std::string inPackage(const std::string& tablePath)
{
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix. "./json_resource/shop_text.json" loses its first two characters, and a path
    // without the prefix comes back unchanged.
    return tablePath.rfind("./", 0) == 0 ? tablePath.substr(2) : tablePath;
}

} // namespace

// Collects the whole set and returns it by value, so each call builds its own copy. A new table
// needs a builder above and one line here, after the loop.
Files textTables()
{
    Files files;
    // Every table the client reads is there; those whose words the way to the field shows get them below.
    for (const std::string& tablePath : jqv::LocalizeText::getTablePaths()) {
        // An empty object is still valid JSON, so a table without content of its own can be
        // parsed. The map has to be wrapped in Json first, since dump belongs to that class. This
        // loop must run before the assignments below, or it would wipe their tables; they replace
        // an entry when the path is the same, and add one when the client's list lacks it.
        files[inPackage(tablePath)] = Json(Json::object{}).dump();
    }
    files[path("loading_settings")] = loadingSettings().dump();
    files[path("settings")] = settings().dump();
    files[path("ranking_texts")] = rankingTexts().dump();
    files[path("chat_option")] = chatOption().dump();
    // Short enough to be built in place: one timeout of 5.0, nested under pvp.
    files[path("character_encounter_setting")] =
        Json(Json::object{{"pvp", Json::object{{"battle_entry_timeout", 5.0}}}}).dump();
    files[path("sixth_sense_ui_settings")] = sixthSenseSettings().dump();
    // The table name is given twice, once for the file's path and once for the key inside it; the
    // two must stay the same here and for the sort labels.
    files[path("sixth_sense_filter_labels")] = dropList("sixth_sense_filter_labels", "all", "All").dump();
    files[path("sixth_sense_sort_labels")] = dropList("sixth_sense_sort_labels", "level", "Level").dump();
    files[path("event_setting")] = eventSetting().dump();
    files[path("telop_settings")] = telopSettings().dump();
    files[path("chat_text")] = chatText().dump();
    files[path("system_strings")] = systemStrings().dump();
    files[path("patch_strings")] = patchStrings().dump();
    files[path("charactermake_texts")] = characterMakeTexts().dump();
    files[path("community_texts")] = communityTexts().dump();
    files[path("shop_text")] = shopText().dump();
    files[path("gacha_texts")] = gachaTexts().dump();
    files[path("gift_text")] = giftText().dump();
    return files;
}

} // namespace vardel::localworld
