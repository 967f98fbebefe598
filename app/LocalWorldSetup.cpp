#include "LocalWorldSetup.h"

#include "localworld/AreaListWindows.h"
#include "localworld/AvatarPictures.h"
#include "localworld/BattleFiles.h"
#include "localworld/BattleItemFiles.h"
#include "localworld/CharacterDetailWindows.h"
#include "localworld/CharacterStatusWindows.h"
#include "localworld/ChatWorld.h"
#include "localworld/CommunityListWindows.h"
#include "localworld/CommunityWindows.h"
#include "localworld/CommunityWorld.h"
#include "localworld/DataTables.h"
#include "localworld/EffectAnimations.h"
#include "localworld/EnemyPictures.h"
#include "localworld/EquipmentWindows.h"
#include "localworld/EquipmentWorld.h"
#include "localworld/FieldHudWindows.h"
#include "localworld/FieldMap.h"
#include "localworld/FieldNpcLooks.h"
#include "localworld/FieldPictures.h"
#include "localworld/FieldPlayers.h"
#include "localworld/Files.h"
#include "localworld/FinishedTutorialsWorld.h"
#include "localworld/FrontHudWindows.h"
#include "localworld/FusionWindows.h"
#include "localworld/FusionWorld.h"
#include "localworld/GachaProduction.h"
#include "localworld/GachaWindows.h"
#include "localworld/GachaWorld.h"
#include "localworld/GarageWindows.h"
#include "localworld/GarageWorld.h"
#include "localworld/GiftWindows.h"
#include "localworld/GiftWorld.h"
#include "localworld/IndicatorPictures.h"
#include "localworld/Layouts.h"
#include "localworld/LoadingTipsWorld.h"
#include "localworld/LoadingWindows.h"
#include "localworld/MonthlyCardWindows.h"
#include "localworld/MonthlyCardWorld.h"
#include "localworld/NpcDialogueWindows.h"
#include "localworld/OwnRecord.h"
#include "localworld/PartyWorld.h"
#include "localworld/PaymentPoints.h"
#include "localworld/Pictures.h"
#include "localworld/QuestBoardWindows.h"
#include "localworld/QuestResultWindows.h"
#include "localworld/QuestRewardWindows.h"
#include "localworld/RankingWindows.h"
#include "localworld/RankingWorld.h"
#include "localworld/ServerAnswers.h"
#include "localworld/ShopWindows.h"
#include "localworld/ShopWorld.h"
#include "localworld/SixthSenseWindows.h"
#include "localworld/SixthSenseWorld.h"
#include "localworld/TextTables.h"
#include "localworld/TitleAnimations.h"

#include "base/json11/Json.h"
#include "game/testing/battle/QuestBattleAnswers.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "game/testing/quest/QuestBoardAnswers.h"
#include "resource/patch/sha2.h"
#include "testing/login/world/ConnectionDrop.h"
#include "testing/login/world/FieldNpc.h"

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace vardel::localworld {

namespace {

constexpr const char* kListedTime = "1400000000";

std::string sha1Hex(const std::string& data)
{
    sha2 digest;
    return digest.GetHash(sha2::kSha1, reinterpret_cast<const unsigned char*>(data.data()),
                          static_cast<unsigned int>(data.size()));
}

// What the patch brings: the field's map, the texts and layouts the account login and the loading
// scene read, and the download rules, which defer the sound effects and the field's map.
Files patchFiles()
{
    Files files = fieldMapFiles();
    files["binfilelist.txt"] = "";
    files["system/delay_download.txt"] = std::string("sound/se/.*\n") + kDeferredDirectory + ".*\n";
    files["system/pre_download.txt"] = "";
    // The patch brings the texts of the download's errors and of the character creation anew.
    const Files tables = textTables();
    for (const char* table : {"json_resource/patch_strings.json", "json_resource/charactermake_texts.json"}) {
        files[table] = tables.at(table);
    }
    // The tips window fits its layout to the screen from the origin, so the layout is the screen's
    // size at its corner, with the tip over the grass below the running character.
    files["gui/loading/tips/tips.lua"] =
        "local gui = jqv.gui\n"
        "function createRootWindow()\n"
        "    return createGUIComponent({ guiType = gui.kGUI_Window, name = \"tips\", anchor = {0, 0},\n"
        "        isEnabledContentSize = true, contentSize = {720, 1280}, children = {\n"
        "        { guiType = gui.kGUI_Group, name = \"groupLabelBoundary\", position = {360, 200},\n"
        "          isEnabledContentSize = true, contentSize = {640, 100} },\n"
        "        { guiType = gui.kGUI_LabelTTF, name = \"labelMessage\", text = \"\", fontName = \"Arial\",\n"
        "          fontSize = 28, position = {360, 200} } } })\n"
        "end\n";
    files["sound/se/later.mp3"] = "deferred";
    return files;
}

// A flash document of `ticks` ticks at 30 a second; the second frame carries the label when given.
std::string animation(int ticks, const std::string& label = std::string(), int labelTick = 0)
{
    constexpr int kTimeScale = 30;
    qxan::data::Document document = testkit::flashDocument(100, 100, kTimeScale);
    qxan::data::Layer& layer = testkit::addLayer(*document.mutable_movieclip(), "a", ticks);
    if (label.empty()) {
        testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, ticks, kTimeScale);
    } else {
        testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, 0, labelTick, kTimeScale);
        testkit::addFrame(layer, qxan::data::FRAME_TYPE_STATIC, labelTick, ticks - labelTick, kTimeScale)
            .set_label(label);
    }
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

// A tenth of a second of silence, 8 kHz mono 8-bit: the sound every button plays when tapped.
std::string silentWave()
{
    constexpr std::uint32_t kSamples = 800;
    const auto word = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) {
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
        }
        return out;
    };
    return "RIFF" + word(36 + kSamples, 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(1, 2) +
           word(8000, 4) + word(8000, 4) + word(1, 2) + word(8, 2) + "data" + word(kSamples, 4) +
           std::string(kSamples, '\x80');
}

// The marker a tapped tile shows, for a destination and for a substitute or refused one: the ring
// standing on the document's base.
std::string tapMarkerAnimation()
{
    constexpr int kTimeScale = 30;
    qxan::data::Document document = testkit::flashDocument(kTapRingWidth, kTapRingHeight, kTimeScale);
    testkit::addImage(document, "ring", "png/marker_ring.png");
    qxan::data::Frame& frame =
        testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "ring", kTimeScale),
                          qxan::data::FRAME_TYPE_STATIC, 0, kTimeScale, kTimeScale);
    testkit::addInstance(frame, qxan::data::INSTANCE_TYPE_IMAGE, "ring");
    const std::vector<unsigned char> bytes = testkit::serialize(document);
    return std::string(bytes.begin(), bytes.end());
}

// The service hosts, both at the world's host entry: the host entry's own host, which the host
// selector leaves out of its list, and the world's host, which it lists.
std::string serviceHosts(const std::string& hostEntryUrl)
{
    using json11::Json;
    return Json(Json::object{
                    {"service", Json::array{Json::object{{"name", "default"}, {"url", hostEntryUrl}},
                                            Json::object{{"name", kWorldHostName}, {"url", hostEntryUrl}}}}})
        .dump();
}

// What the program has packaged before any patch: the service hosts, the pictures, the text tables,
// the data tables, the layouts, the character's parts and motions, and the title's and the patch
// indicator's animations.
Files packageFiles(const std::string& hostEntryUrl)
{
    Files files = pictures();
    addFiles(files, fusionWindows());
    addFiles(files, questBoardWindows());
    addFiles(files, questRewardWindows());
    addFiles(files, questResultWindows());
    addFiles(files, npcDialogueWindows());
    addFiles(files, fieldHudWindows());
    addFiles(files, frontHudWindows());
    addFiles(files, loadingWindows());
    addFiles(files, giftWindows());
    addFiles(files, shopWindows());
    addFiles(files, monthlyCardWindows());
    addFiles(files, gachaWindows());
    addFiles(files, gachaProduction());
    addFiles(files, communityWindows());
    addFiles(files, areaListWindows());
    addFiles(files, communityListWindows());
    addFiles(files, characterDetailWindows());
    addFiles(files, characterStatusWindows());
    addFiles(files, rankingWindows());
    addFiles(files, equipmentWindows());
    addFiles(files, garageWindows());
    addFiles(files, sixthSenseWindows());
    addFiles(files, battleFiles());
    addFiles(files, battleItemFiles());
    addFiles(files, levelChangeEffects());
    files["servicehost.json"] = serviceHosts(hostEntryUrl);
    addFiles(files, titleAnimations());
    // The title background's moving layers show nothing over its still picture.
    for (const char* layer : {"bg_b", "bg_c", "bg_d", "bg_e"}) {
        files[std::string("gui/title/effect/") + layer + ".qxan"] = animation(30);
    }
    addFiles(files, indicatorPictures());
    addFiles(files, textTables());
    addFiles(files, dataTables());
    addFiles(files, layouts());
    addFiles(files, avatarFiles());
    addFiles(files, enemyFiles());
    for (const char* character : {"kpo", "mdr"}) {
        const std::string base = std::string("gui/title/patchCharacter/") + character + "_000_000_00";
        files[base + "0_m.qxan"] = animation(60, "[loopFrame]", 15);
        files[base + "1_m.qxan"] = animation(1200);
    }
    for (const char* marker : {"map/common/marker000.qxan", "map/common/marker001.qxan"}) {
        files[marker] = tapMarkerAnimation();
    }
    files["gui/character/efc_acmn_icon/efc_pc_targeting_icon.qxan"] = animation(30);
    files["gui/common_base/effect/efc_icon_loading.qxan"] = animation(30);
    files["gui/menu/top/status/zokusei_Parameter.qxan"] = animation(60, "[loopFrame]", 15);
    // The NPC's talk bubble.
    files["gui/field/fuki00.qxan"] = animation(30);
    // The buttons' click, the title's tap, the gacha's production, the level change's, the title's and
    // the battle's music (kept as Ogg), all silent.
    for (const char* sound :
         {"sound/se/000_000_00000.wav", "sound/se/100_000_00001.wav", "sound/se/100_000_00006.wav",
          "sound/se/100_000_00010.wav", "sound/se/100_001_00003.wav", "sound/bgm/000_000_00001.ogg",
          "sound/bgm/000_000_00000.ogg"}) {
        files[sound] = silentWave();
    }
    return files;
}

// Serves the files below "/patch/" with their list and the list's hash, as a patch server does.
void servePatch(testkit::LocalLoginWorld& world, const Settings& settings)
{
    std::string list;
    for (const auto& [path, content] : patchFiles()) {
        testkit::HttpAnswer file;
        file.body = content;
        file.delay = settings.patchDelay;
        if (path.rfind(kDeferredDirectory, 0) == 0) {
            file.delay += settings.deferredDelay;
        }
        world.web().answer("/patch/" + path, file);
        list +=
            sha1Hex(content) + " " + std::to_string(content.size()) + " ./" + path + " " + kListedTime + "\n";
    }
    testkit::HttpAnswer listAnswer;
    listAnswer.body = list;
    world.web().answer("/patch/filelist.txt", listAnswer);
    testkit::HttpAnswer hash;
    hash.body = sha1Hex(list) + "\n";
    world.web().answer("/patch/filelist.hash", hash);
    testkit::HttpAnswer config;
    config.body = R"({"delay":{"connecttimeout":5,"timeout":)" +
                  std::to_string(settings.downloadTimeout.count()) + "}}";
    world.web().answer("/patch/system/download_config.json", config);
}

} // namespace

namespace {

void writeFile(const std::filesystem::path& file, const std::string& content)
{
    std::filesystem::create_directories(file.parent_path());
    errno = 0;
    std::ofstream out(file, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (out.fail()) {
        // The stream keeps no reason of its own; the failed open or write left it in errno.
        const int reason = errno != 0 ? errno : EIO;
        throw std::filesystem::filesystem_error("cannot write", file,
                                                std::error_code(reason, std::generic_category()));
    }
}

// The character as its battle's captions show it: a hunter of level 1 and rank 1, whose power of 100
// rises to 110 with the gacha's sword.
onebattle::Who hunterInBattle()
{
    onebattle::Who hunter;
    hunter.name = "Hunter";
    hunter.info.jobId = 1;
    hunter.info.uLevel = 1;
    hunter.info.iRank = 1;
    hunter.info.iOverallPower = 100;
    hunter.info.iBattleOverallPower = 110;
    return hunter;
}

} // namespace

testkit::QuestBoardAnswers::Reward questReward()
{
    constexpr int kPoro = 300;
    constexpr int kCommon = 1;
    const auto growStone = static_cast<int>(EquipmentWorld::kGrowStone);
    return {kPoro, growStone, growStone, EquipmentWorld::kGrowStoneCategory, kCommon};
}

namespace {

// The quest's reward as paid: its poro, then the item put into the bag, under the uid it was given.
GmClProto::t_QuestReward paidReward(const testkit::QuestBoardAnswers::Reward& reward, std::uint32_t itemUid)
{
    GmClProto::t_QuestRewardRecord poro;
    poro.kind = testkit::QuestBoardAnswers::kPoroReward;
    poro.param = reward.poro;
    GmClProto::t_QuestRewardRecord item;
    item.kind = testkit::QuestBoardAnswers::kItemReward;
    item.param = 1;
    item.item_info.item_id = reward.itemID;
    item.item_info.item_cnt = 1;
    item.item_info.item_uid = GmClProto::t_ItemUID(0, static_cast<std::int32_t>(itemUid));
    item.item_info.icon_id = reward.iconID;
    item.item_info.rarelity = reward.rarity;
    item.item_info.category = reward.category;
    GmClProto::t_QuestReward paid;
    paid.records.add(poro);
    paid.records.add(item);
    return paid;
}

} // namespace

testkit::QuestBattleAnswers::Payments questBattlePayments(const std::shared_ptr<OwnRecord>& pRecord,
                                                          const std::shared_ptr<EquipmentWorld>& pEquipment)
{
    const testkit::QuestBoardAnswers::Reward reward = questReward();
    return {[pRecord](testkit::ScriptedPeer& peer, std::uint32_t exp, std::uint32_t poro) {
                pRecord->gain(peer, exp, poro);
            },
            [pRecord, pEquipment, reward](testkit::ScriptedPeer& peer) {
                const std::uint32_t itemUid =
                    pEquipment->receiveNew(peer, static_cast<std::uint32_t>(reward.itemID));
                pRecord->earn(peer, static_cast<std::uint32_t>(reward.poro));
                return paidReward(reward, itemUid);
            }};
}

void writePackage(const std::string& directory, const std::string& hostEntryUrl)
{
    std::string list;
    for (const auto& [path, content] : packageFiles(hostEntryUrl)) {
        writeFile(std::filesystem::path(directory) / path, content);
        list +=
            sha1Hex(content) + " " + std::to_string(content.size()) + " ./" + path + " " + kListedTime + "\n";
    }
    list += sha1Hex("") + " 0 ./binfilelist.txt " + kListedTime + "\n";
    writeFile(std::filesystem::path(directory) / "filelist.txt", list);
    writeFile(std::filesystem::path(directory) / "binfilelist.txt", "");
}

void serve(testkit::LocalLoginWorld& world, const Settings& settings)
{
    servePatch(world, settings);
    serveWebServices(world);
    FinishedTutorialsWorld::serve(world);
    LoadingTipsWorld::serve(world);
    CommunityWorld::serve(world);
    RankingWorld::serve(world);
    PartyWorld::serve(world);
    FieldPlayers::serve(world);
    const std::shared_ptr<PaymentPoints> pPoints = PaymentPoints::serve(world);
    ShopWorld::serve(world, pPoints);
    MonthlyCardWorld::serve(world);
    const auto pRecord = std::make_shared<OwnRecord>();
    const std::shared_ptr<EquipmentWorld> pEquipment = EquipmentWorld::serve(world, pRecord);
    FusionWorld::serve(world, *pEquipment, *pRecord);
    GachaWorld::serve(world, pPoints, GiftWorld::serve(world, pEquipment, pRecord));
    ChatWorld::serve(world);
    GarageWorld::serve(world, pEquipment);
    SixthSenseWorld::serve(world);
    world.setWithoutCharacters(settings.newAccount);
    world.setWorldHostName(kWorldHostName);
    world.setFieldWarp(kFieldAreaID, fieldMapID().toString());
    world.setFieldName(kFieldName);
    testkit::CharacterLook look;
    look.motionObject = kCharacterMotionObject;
    look.body = look.hair = look.eye = kCharacterPartNumber;
    world.setCharacterLook(look);
    // Talking to the warden finds the world gone, so that a session meets a relogin.
    world.addGameAnswers(std::make_unique<testkit::ConnectionDrop>(world));
    world.addGameAnswers(std::make_unique<testkit::FieldNpc>(world));
    FieldNpcLooks::serve(world);
    // The keeper's greeting ends at the quest board.
    world.addGameAnswers(std::make_unique<testkit::QuestBoardAnswers>(world, questReward()));
    // The accepted quest's field holds its battle, fought with the gacha's sword.
    const testkit::QuestBattleAnswers::Figures figures{
        look, static_cast<unsigned>(motionObjectNumber(kCharacterMotionObject)),
        static_cast<unsigned>(motionObjectNumber(kEnemyMotionObject)), hunterInBattle()};
    world.addGameAnswers(std::make_unique<testkit::QuestBattleAnswers>(
        world, testkit::LocalLoginWorld::kFirstCharacter, testkit::QuestBoardAnswers::kQuestUidLow,
        testkit::QuestBattleAnswers::Sword{GachaWorld::kPickupIcon, GachaWorld::kPickupCategory, 1}, figures,
        questBattlePayments(pRecord, pEquipment)));
}

} // namespace vardel::localworld
