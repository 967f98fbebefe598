/*
 * Runs game sessions from launch to end and checks what GameInformation sets up, keeps and drops.
 * The path is launch, initializeForPreBeginGame(), beginGame() and endGame(): the first set-up
 * opens the account's storage and readies managers before the character login, the begin starts
 * the game, and the end empties its tables and goes back to the host selector. Between logins
 * ReLogin counts on terminate() and applies the count on initialize(). Much of this is state of
 * the process, so fixtures and tests reset it. Some data loads over several frames, hence the
 * waits with runUntil().
 */
#include "StartupFixture.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "battle/port/JobNamesPort.h"
#include "character/CharacterManager.h"
#include "character/NameColorSetting.h"
#include "character/OwnManager.h"
#include "chat/stamp/StampManager.h"
#include "field/Field.h"
#include "field/SingletonHolder.h"
#include "field/resource/MapInfoResourceManager.h"
#include "field_avatar/AvatarPartsScaleInfoTable.h"
#include "field_window/mercenary/port/JobNamePort.h"
#include "game/testing/field/FieldMapFixture.h"
#include "hud/task/FieldEffectController.h"
#include "item/ImaginaryItemCache.h"
#include "item/ItemRarityInfoTable.h"
#include "item/category/CategoryTable.h"
#include "item/job/JobAbilityDetailTable.h"
#include "item/job/JobAbilitySrcTable.h"
#include "item/port/EquipmentJobsPort.h"
#include "network/NetworkManager.h"
#include "network/authentication/Authentication.h"
#include "network/authentication/StoredValues.h"
#include "network/field/CharShape.h"
#include "network/hostentry/HostEntry.h"
#include "network/port/FeaturePorts.h"
#include "network/port/GameSessionPort.h"
#include "network/port/JobPort.h"
#include "network/quest/QuestInfoBase.h"
#include "network/webapi/BaseUrlSource.h"
#include "platform_hud/sns/AdvertisedApplicationReward.h"
#include "quest/QuestIssueManager.h"
#include "quest/QuestManager.h"
#include "quest/QuestSrcEnchantTable.h"
#include "quest/QuestSrcManager.h"
#include "resource/ResourceManager.h"
#include "resource/TextureSetting.h"
#include "scene/warp/WarpMediator.h"
#include "startup/AppDelegate.h"
#include "startup/CommandLineOption.h"
#include "startup/GameInformation.h"
#include "system/command/InterProcessCommand.h"
#include "system/option/OptionSetting.h"
#include "system/scene/Scene.h"
#include "system/scene/SceneManager.h"
#include "system/scene/transition/TransitionEffectBattleIn.h"
#include "system/storage/LocalStorageUserAccessor.h"

#include "engine/files/FileUtils.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/settings/UserDefaults.h"
#include "engine/testing/Harness.h"
#include "engine/testing/PictureFiles.h"
#include "game/testing/port/ScopedPort.h"
#include "protocol/battle_quest.h"
#include "protocol/item_fusion_garage.h"
#include "protocol/shop_gift_avatar.h"
#include "testing/http/HttpServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using jqv::GameInformation;
namespace option = jqv::CommandLineOption;

// Stands in for the host selector. It has nothing to load, so it activates itself as soon as its
// initialising ends.
class PlainScene : public jqv::Scene {
public:
    static PlainScene* create()
    {
        auto* scene = new PlainScene();
        return engine::finishCreate(scene, scene->init());
    }

    void onInitializeEnd(const std::shared_ptr<jqv::Scene>&) override { activate(); }
};

class GameSessionTest : public ::testing::Test {
protected:
    // The creator is installed before the launch, because the launch already asks for a host
    // selector; m_hostSelectors is therefore 1 when a test begins. The creator holds a pointer to
    // this fixture and must not outlive it.
    GameSessionTest()
    {
        GameInformation::setHostSelectorCreator([this] {
            ++m_hostSelectors;
            return static_cast<jqv::Scene*>(PlainScene::create());
        });
        m_application.launch();
        m_startup.harness().step(3);
    }

    // A session that a test left open ends first, while the creator it returns through is still
    // set. resetID() covers tests that raised the relogin number without ending a game. The
    // creator goes last, as it points to this fixture.
    ~GameSessionTest() override
    {
        if (GameInformation::isStartedGame()) {
            GameInformation::endGame();
        }
        GameInformation::getReLogin().resetID();
        GameInformation::setHostSelectorCreator(nullptr);
    }

    // Counts the log lines that contain the text, not its occurrences: a line with the text twice
    // adds 1.
    int countLines(const std::string& text) const
    {
        int count = 0;
        for (const std::string& line : m_startup.lines()) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    StartupFixture m_startup;
    jqv::AppDelegate m_application;
    int m_hostSelectors = 0;
};

TEST_F(GameSessionTest, BeginGameSetsTheSessionUpAndEndGameTearsItDown)
{
    const std::vector<std::uint8_t> pixels(4 * 4 * 4, 0xff);
    const std::vector<std::uint8_t> png = engine::testing::encodePng(4, 4, pixels);
    const std::string path = jqv::TransitionEffectBattleIn::kTexturePath;
    m_startup.harness().addPackageFile(path, std::string(png.begin(), png.end()));
    // A line of the list gives the file's size as its second value: 0 for the empty
    // binfilelist.txt, png.size() for the picture. The package is filled before the resource
    // manager starts, and the tests below keep the same order.
    m_startup.harness().addPackageFile("filelist.txt", "0123abcd 0 ./binfilelist.txt 1400000000\n0123abcd " +
                                                           std::to_string(png.size()) + " ./" + path +
                                                           " 1400000000\n");
    m_startup.harness().addPackageFile("binfilelist.txt", "");
    jqv::ResourceManager::initialize();

    EXPECT_FALSE(GameInformation::isStartedGame());
    GameInformation::beginGame();
    // The second begin is not counted as another session: the single endGame() below is enough to
    // end it.
    GameInformation::beginGame();
    EXPECT_TRUE(GameInformation::isStartedGame());
    // The texture may arrive only frames after beginGame() has returned, so the test waits for it
    // before checking that endGame() lets it go.
    EXPECT_TRUE(m_startup.harness().runUntil(
        [] { return jqv::TransitionEffectBattleIn::getTransitionTexture() != nullptr; }, 600));

    GameInformation::endGame();
    EXPECT_FALSE(GameInformation::isStartedGame());
    EXPECT_EQ(jqv::TransitionEffectBattleIn::getTransitionTexture(), nullptr);
}

TEST_F(GameSessionTest, EveryGameBeginTriesTheCollaborationRewardOfTheLaunchUri)
{
    // The requester's lines are debug lines, below the start-up's threshold.
    jqv::log::terminate();
    jqv::log::LogOptions options;
    options.filterLogLevel = "console";
    jqv::log::initialize(options);
    // The launch URIs' parameters accumulate for the process, so each run sends a query of its own.
    static int s_runs = 0;
    // The first run in a process uses begin1 and a repeated run begin2, so an earlier run's
    // parameters are not mistaken for this one's.
    const std::string query = "begin" + std::to_string(++s_runs);
    GameInformation::beginGame();
    // From the first begin on, a launch URI of the campaign tries at once, and so does every begin.
    jqv::InterProcessCommand::setURI("jqv://external_prize_collabo?campaign_id=GI&str=" + query);
    // The first begin had no launch URI and logs nothing for this query. Setting the URI gives one
    // line and this begin the second, which makes the 2 below.
    GameInformation::beginGame();
    // Without a game server each try stops before sending, and none is remembered.
    EXPECT_EQ(countLines("[BRYX] network disconnect. : campaignID : GI, query : " + query), 2);
}

TEST_F(GameSessionTest, EachGameReloadsTheAvatarPartScalesAndItsEndEmptiesThem)
{
    const std::string scales = R"({"enm_001_002_003":{"scale":1.5},"end":{}})";
    m_startup.harness().addPackageFile("avatar/scale.json", scales);
    m_startup.harness().addPackageFile("filelist.txt", "0123abcd 0 ./binfilelist.txt 1400000000\n0123abcd " +
                                                           std::to_string(scales.size()) +
                                                           " ./avatar/scale.json 1400000000\n");
    m_startup.harness().addPackageFile("binfilelist.txt", "");
    jqv::ResourceManager::initialize();

    GameInformation::initializeForPreBeginGame();
    GameInformation::beginGame();
    // The file has two entries but the table counts 1, as the closing entry named end is not taken
    // in. There is no wait: the table is filled when beginGame() returns.
    EXPECT_EQ(jqv::AvatarPartsScaleInfoTable::size(), 1u);
    GameInformation::endGame();
    EXPECT_EQ(jqv::AvatarPartsScaleInfoTable::size(), 0u);
}

TEST_F(GameSessionTest, EachGameStartsItsInvitationRewardsEmptyAndItsEndDropsThem)
{
    jqv::ResourceManager::initialize();
    GameInformation::initializeForPreBeginGame();
    GmClProto::t_AdvertisedApplicationRewardInfo info;
    info.iAdvertisedCount = 4;
    // The count arrives between the set-up and the begin and is still 4 afterwards, so beginGame()
    // must not reset the rewards. endGame() does, and getInstance() still answers then, with 0.
    jqv::sns::AdvertisedApplicationReward::getInstance()->receiveAdvertisedRewardUpdate(info);
    GameInformation::beginGame();
    EXPECT_EQ(jqv::sns::AdvertisedApplicationReward::getInstance()->getAdvertisedCount(), 4);
    GameInformation::endGame();
    EXPECT_EQ(jqv::sns::AdvertisedApplicationReward::getInstance()->getAdvertisedCount(), 0);
}

TEST_F(GameSessionTest, EachGameLoadsTheNameColoursAndItsEndDropsThem)
{
    const std::string colors =
        R"({"setting": {"colors": [{"index": 2, "color": {"r": 1, "g": 2, "b": 3}}]}})";
    m_startup.harness().addPackageFile("gui/character/name_color_setting.json", colors);
    m_startup.harness().addPackageFile(
        "filelist.txt", "0123abcd 0 ./binfilelist.txt 1400000000\n0123abcd " + std::to_string(colors.size()) +
                            " ./gui/character/name_color_setting.json 1400000000\n");
    m_startup.harness().addPackageFile("binfilelist.txt", "");
    jqv::ResourceManager::initialize();

    GameInformation::initializeForPreBeginGame();
    GameInformation::beginGame();
    // The file gives index 2 a red of 1, unlike the 255 that is read when no setting is loaded. So
    // the wait ends only once the file has arrived, and the last check sees it dropped.
    ASSERT_TRUE(m_startup.harness().runUntil(
        [] { return jqv::character::name_color::setting::getNameColor(2).r == 1; }, 600));
    GameInformation::endGame();
    EXPECT_EQ(jqv::character::name_color::setting::getNameColor(2).r, 255);
}

TEST_F(GameSessionTest, TheStampTableStartsWithTheSessionAndEndsWithTheGame)
{
    jqv::ResourceManager::initialize();
    // Ends a table the launch may have made, so that the instance found below is the one that
    // initializeForPreBeginGame() made.
    jqv::stamp::StampManager::terminate();
    GameInformation::initializeForPreBeginGame();
    EXPECT_TRUE(jqv::stamp::StampManager::hasInstance());
    GameInformation::beginGame();
    EXPECT_TRUE(jqv::stamp::StampManager::hasInstance());
    GameInformation::endGame();
    EXPECT_FALSE(jqv::stamp::StampManager::hasInstance());
}

TEST_F(GameSessionTest, EachGameStartsTheItemTablesAndItsEndDropsThem)
{
    const std::string rarities = R"({"version_1": [{"id": 3, "name": "R3", "sort_priority": 7,
        "level_cap_release": false, "option_release": true, "sixth_sense_rarity": 3,
        "icon": {"frame_image": "frame/3.png"},
        "record": {"background_image": "board/bg3.png", "parts_image": "board/parts3.png"}}]})";
    const std::string path = jqv::ItemRarityInfoTable::kPath;
    m_startup.harness().addPackageFile(path, rarities);
    m_startup.harness().addPackageFile("filelist.txt", "0123abcd 0 ./binfilelist.txt 1400000000\n0123abcd " +
                                                           std::to_string(rarities.size()) + " ./" + path +
                                                           " 1400000000\n");
    m_startup.harness().addPackageFile("binfilelist.txt", "");
    jqv::ResourceManager::initialize();
    // The line may already be in the log, so the test compares differences. The deletions are
    // counted only after beginGame(), which keeps a table replaced during the begin out of the
    // result.
    const int madeBefore = countLines("create PvPEquipmentSetDataTable()");

    GameInformation::initializeForPreBeginGame();
    GameInformation::beginGame();
    EXPECT_EQ(countLines("create PvPEquipmentSetDataTable()"), madeBefore + 1);
    const int droppedBefore = countLines("delete PvPEquipmentSetDataTable()");
    ASSERT_TRUE(
        m_startup.harness().runUntil([] { return jqv::item::category::CategoryTable::isInitialized(); }));
    ASSERT_TRUE(
        m_startup.harness().runUntil([] { return !jqv::ItemRarityInfoTable::getInfos().empty(); }, 600));
    EXPECT_EQ(jqv::ItemRarityInfoTable::getInfos().front().name, "R3");

    GameInformation::endGame();
    EXPECT_EQ(countLines("delete PvPEquipmentSetDataTable()"), droppedBefore + 1);
    EXPECT_FALSE(jqv::item::category::CategoryTable::isInitialized());
    EXPECT_TRUE(jqv::ItemRarityInfoTable::getInfos().empty());
}

TEST_F(GameSessionTest, OnlyTheFirstBeginRegistersTheDeviceForPush)
{
    GameInformation::beginGame();
    GameInformation::beginGame();
    EXPECT_EQ(countLines("[ push notification ] register device."), 1);
}

TEST_F(GameSessionTest, TheMapInfoTablesLiveWhileTheGameRuns)
{
    std::string fileList = "0123abcd 0 ./binfilelist.txt 1400000000\n";
    const std::vector<std::pair<std::string, std::vector<unsigned char>>> tables = {
        {jqv::MapInfoResourceManager::kChipPath, testkit::FieldMapFixture::chipTable()},
        {jqv::MapInfoResourceManager::kShadowPath, testkit::FieldMapFixture::shadowTable()},
        {jqv::MapInfoResourceManager::kObjectPath, testkit::FieldMapFixture::objectTable()},
        {jqv::MapInfoResourceManager::kBorderPath, testkit::FieldMapFixture::borderTable()},
    };
    // Stores a table and adds its line to the list in the same step, so the size in the list is
    // that of the stored bytes. The list goes into the package after the loop, when it is
    // complete.
    for (const auto& [path, bytes] : tables) {
        m_startup.harness().addPackageFile(path, std::string(bytes.begin(), bytes.end()));
        fileList += "0123abcd " + std::to_string(bytes.size()) + " ./" + path + " 1400000000\n";
    }
    m_startup.harness().addPackageFile("filelist.txt", fileList);
    m_startup.harness().addPackageFile("binfilelist.txt", "");
    jqv::ResourceManager::initialize();

    GameInformation::initializeForPreBeginGame();
    GameInformation::beginGame();
    ASSERT_NE(jqv::MapInfoResourceManager::shared().infoChip(), nullptr);
    EXPECT_EQ(jqv::MapInfoResourceManager::shared().infoChip()->getInfoMap().size(), 2u);
    EXPECT_NE(jqv::MapInfoResourceManager::shared().infoBorder(), nullptr);
    GameInformation::endGame();
    EXPECT_EQ(jqv::MapInfoResourceManager::shared().infoChip(), nullptr);
    EXPECT_EQ(jqv::MapInfoResourceManager::shared().infoObject(), nullptr);
}

TEST_F(GameSessionTest, TheGameStartsWithThePlayersTextureLevel)
{
    jqv::OptionSetting saved;
    saved.setTextureSetting(0.5f);
    ASSERT_TRUE(saved.save());

    GameInformation::beginGame();
    EXPECT_FLOAT_EQ(jqv::TextureSetting::getScale(), 0.5f);
}

TEST_F(GameSessionTest, EndGameBeforeAnyBeginStillReturnsToTheHostSelector)
{
    // Holding the launched scene keeps it alive, so the new scene cannot get the same address and
    // the comparison below means something.
    const std::shared_ptr<jqv::Scene> launched = jqv::SceneManager::getCurrentScene();
    GameInformation::endGame();
    m_startup.harness().step(3);

    // One selector came from the launch and one from endGame(), which returns there even though no
    // game had begun.
    EXPECT_EQ(m_hostSelectors, 2);
    EXPECT_NE(jqv::SceneManager::getCurrentScene(), launched);
    EXPECT_FALSE(GameInformation::isStartedGame());
}

TEST_F(GameSessionTest, EndGameEndsTheSessionAndZeroesTheReloginNumbers)
{
    GameInformation::beginGame();
    // Raises the current number to 1. Without this both numbers could be 0 anyway, and the checks
    // would not show that endGame() zeroes them.
    GameInformation::getReLogin().terminate();
    GameInformation::endGame();

    EXPECT_FALSE(GameInformation::isStartedGame());
    EXPECT_EQ(GameInformation::getReLogin().getAppliedID(), 0u);
    EXPECT_EQ(GameInformation::getReLogin().getCurrentID(), 0u);
}

TEST_F(GameSessionTest, TheStartupWiresTheJobTableAndAReloginClearsTheAbilityTables)
{
    GmClProto::t_JobChangeInfo info;
    info.eJobID = 3;
    info.strName = "Lancer";
    GmClProto::t_arrJobChangeInfo table;
    table.add(info);
    // The table goes in through one port and is read back through three others, so the test fails
    // if the start-up leaves one of them without this table.
    jqv::FeaturePorts::get<jqv::JobPort>().receiveTable(table);
    std::string name;
    EXPECT_TRUE(jqv::FeaturePorts::get<jqv::JobNamesPort>().findJobName(3, name));
    EXPECT_EQ(name, "Lancer");
    std::string mercenaryJob;
    EXPECT_TRUE(jqv::FeaturePorts::get<jqv::JobNamePort>().findJobName(3, mercenaryJob));
    EXPECT_EQ(mercenaryJob, "Lancer");
    EXPECT_TRUE(jqv::FeaturePorts::get<jqv::EquipmentJobsPort>().findJob(3).has_value());

    jqv::JobAbilitySrcTable::add(std::make_shared<jqv::JobAbilitySrcList>(3));
    jqv::JobAbilityDetailTable::callbackAbilityDetailInfo(
        200, R"([{"abilityid":1,"job":3,"typename":"t","name":"n","level":1,"explain":"e","inbattle":false,
                  "typeiconid":2}])");
    ASSERT_NE(jqv::JobAbilityDetailTable::getInstance().findJobList(3), nullptr);
    // Clears the abilities of job 3 from both tables but leaves the job names, which can still be
    // read after the relogin.
    GameInformation::getReLogin().terminate();

    EXPECT_TRUE(jqv::JobAbilitySrcTable::empty());
    EXPECT_EQ(jqv::JobAbilityDetailTable::getInstance().findJobList(3), nullptr);
    EXPECT_TRUE(jqv::FeaturePorts::get<jqv::JobNamesPort>().findJobName(3, name))
        << "the next table replaces it";
}

TEST_F(GameSessionTest, TheNetworkReachesTheSessionThroughThePortStartupInstalls)
{
    jqv::GameSessionPort& session = jqv::FeaturePorts::get<jqv::GameSessionPort>();
    GameInformation::beginGame();
    EXPECT_TRUE(session.isStartedGame());

    session.countRelogin();
    EXPECT_EQ(GameInformation::getReLogin().getCurrentID(), 1u);

    session.endGame();
    EXPECT_FALSE(GameInformation::isStartedGame());
    EXPECT_FALSE(session.isStartedGame());
    EXPECT_EQ(GameInformation::getReLogin().getCurrentID(), 0u);
}

TEST_F(GameSessionTest, ASecondBeginGameMakesTheComponentsNoMore)
{
    // The package holds no such texture here, so an attempt to load it leaves this line in the
    // log. One line after two begins means one attempt.
    const std::string textureRequest =
        std::string("load : Not found storage. : ") + jqv::TransitionEffectBattleIn::kTexturePath;
    jqv::OptionSetting saved;
    saved.setTextureSetting(0.5f);
    ASSERT_TRUE(saved.save());

    GameInformation::beginGame();
    ASSERT_FLOAT_EQ(jqv::TextureSetting::getScale(), 0.5f);
    // Sets a scale that differs from the stored 0.5. If the second begin applied the options
    // again, the last check would read 0.5 and not 0.8.
    jqv::TextureSetting::setScale(0.8f);
    GameInformation::beginGame();

    EXPECT_TRUE(GameInformation::isStartedGame());
    EXPECT_EQ(countLines(textureRequest), 1);
    EXPECT_FLOAT_EQ(jqv::TextureSetting::getScale(), 0.8f);
}

TEST_F(GameSessionTest, TheGameStartsWithTheStoredNumberOfDrawnCharacters)
{
    jqv::OptionSetting saved;
    saved.setDisplayNumberOfCharacters(12);
    ASSERT_TRUE(saved.save());

    GameInformation::beginGame();

    EXPECT_EQ(jqv::character::CharacterManager::getInstance().getDisplayLimiter().getLimit(), 12u);
}

TEST_F(GameSessionTest, EachGameHasTheCharacterManagerObserveWarpsOnceAndItsEndStopsIt)
{
    jqv::character::CharacterManager& characters = jqv::character::CharacterManager::getInstance();
    jqv::warp::WarpMediator& warps = jqv::warp::WarpMediator::getInstance();
    GameInformation::initializeForPreBeginGame();
    GameInformation::beginGame();
    warps.notifyWarpBegan(jqv::warp::WarpData(), true, false);
    EXPECT_TRUE(characters.isWarping());
    warps.notifyWarpInfoReceived(jqv::warp::WarpDestinationData(), true, false);
    EXPECT_FALSE(characters.isWarping());
    ASSERT_NE(characters.getCharactersNode(), nullptr);

    // The mediator goes on sending notices after the game, so the manager must have stopped
    // observing it: the notice that set the warping flag above has to leave it alone now.
    GameInformation::endGame();
    warps.notifyWarpBegan(jqv::warp::WarpData(), true, false);
    EXPECT_FALSE(characters.isWarping());
}

// The character manager listens from the set-up before the character login on: the own look the
// server sends with the login's answer is kept, before the game begins, for the first loading screen.
TEST_F(GameSessionTest, TheOwnLookThatComesWithTheCharacterLoginIsKeptBeforeTheGameBegins)
{
    constexpr int kOwn = 101;
    GameInformation::initializeForPreBeginGame();
    jqv::OwnManager::getInstance()->setLoginCUID(kOwn);
    auto pShape = engine::RefPtr<jqv::CharShape>(jqv::CharShape::create());
    // The pair (0, 101) is the same id as the plain 101 given to setLoginCUID(), which is what
    // makes this look the own one.
    pShape->cuid = GmClProto::t_CUID(0, kOwn);
    pShape->shape.iSkinColor = 3;

    // Dispatches straight to the event, as if the message had come from the server. The look is
    // kept only if the set-up has already registered its listener.
    jqv::NetworkManager::event[jqv::S_GMCL_CHAR_SHAPE].dispatch(pShape.get());

    EXPECT_FALSE(GameInformation::isStartedGame());
    EXPECT_TRUE(jqv::OwnManager::getInstance()->getShapeInfo().equals(jqv::ShapeInfo(pShape->shape)));
    // No game was begun, so the fixture's destructor does not call endGame(). The manager that the
    // set-up started is ended here instead.
    jqv::character::CharacterManager::getInstance().terminate();
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct AccountCase {
    const char* name;
    bool authentication;
    const char* expectedAccount;
};

class PreBeginGameTest : public GameSessionTest, public ::testing::WithParamInterface<AccountCase> {
protected:
    // Both accounts are in place in both cases, the saved token and the typed name, so the host
    // entry alone decides which of them is used.
    PreBeginGameTest()
    {
        jqv::authentication::Initialize();
        jqv::authentication::storeString(jqv::authentication::kAccountTokenKey, "saved-account");
        jqv::authentication::StartAccountLoginForDevelop("typed-account");
    }

    ~PreBeginGameTest() override
    {
        jqv::authentication::Terminate();
        jqv::HostEntry::clear();
        engine::UserDefaults::destroyInstance();
    }

    static std::string userPath(const std::string& relative)
    {
        return engine::FileUtils::getInstance().getWritablePath() + "/user/" + relative;
    }

    // An ofstream makes no directories, so the parents are made first. The stream is a temporary
    // that closes at the end of the statement, so the file is complete when the game opens it.
    static void writeFile(const std::string& path, const std::string& text)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

// The host entry decides whose files open: the saved token with authentication, else the typed one.
TEST_P(PreBeginGameTest, OpensTheStorageOfTheAccountTheHostLogsInWith)
{
    const AccountCase& c = GetParam();
    const std::string flag = c.authentication ? "true" : "false";
    ASSERT_TRUE(jqv::HostEntry::loadHostEntryFromText(
        R"({"cusapi_state":"running","world":[{"name":"w1","worldnumber":[1],"authentication":)" + flag +
            "}]}",
        "w1"));
    // "MQ==" and "Mg==" are the stored forms of "1" and "2".
    writeFile(userPath("saved-account/category7.json"),
              R"({"clientVersionCode":"1","message_on_off":"MQ=="})");
    writeFile(userPath("typed-account/category7.json"),
              R"({"clientVersionCode":"1","message_on_off":"Mg=="})");

    GameInformation::initializeForPreBeginGame();

    // The game's one field exists from then on, not yet initialised.
    jqv::field::Field* pField = jqv::field::SingletonHolder<jqv::field::Field>::get();
    ASSERT_NE(pField, nullptr);
    EXPECT_FALSE(pField->isInitialized());
    GameInformation::initializeForPreBeginGame();
    EXPECT_EQ(jqv::field::SingletonHolder<jqv::field::Field>::get(), pField);
    EXPECT_EQ(jqv::LocalStorageUserAccessor::getAccount(), c.expectedAccount);
    std::string stored;
    EXPECT_TRUE(
        jqv::LocalStorageUserAccessor::get(jqv::kAccountQuestChapterMessage, {"message_on_off"}, stored));
    // The two files differ in this value alone, so reading 1 or 2 tells whose file was really
    // opened, beyond the account name reported above.
    EXPECT_EQ(stored, std::string(c.expectedAccount) == "saved-account" ? "1" : "2");

    // Writing has to follow the same choice as reading: the chat value lands in category8.json of
    // the account's folder and not in the common one.
    jqv::LocalStorageUserAccessor::set(jqv::kAccountChat, {"stamp"}, "on");
    jqv::LocalStorageUserAccessor::save();
    EXPECT_TRUE(std::filesystem::exists(userPath(std::string(c.expectedAccount) + "/category8.json")));
    EXPECT_FALSE(std::filesystem::exists(userPath("common/category8.json")));
}

INSTANTIATE_TEST_SUITE_P(Hosts, PreBeginGameTest,
                         ::testing::Values(AccountCase{"WithAuthentication", true, "saved-account"},
                                           AccountCase{"WithoutAuthentication", false, "typed-account"}),
                         [](const ::testing::TestParamInfo<AccountCase>& info) {
                             // Makes the tests end in /WithAuthentication and
                             // /WithoutAuthentication instead of /0 and /1.
                             return std::string(info.param.name);
                         });

TEST(ReLogin, CountsReloginsAndAppliesThemAtTheNextGameEntry)
{
    // Traced: terminate() raises the current number from 0 to 1, initialize() copies it to the
    // applied one, and a second initialize() changes nothing. The next terminate() counts on, and
    // resetID() zeroes both.
    GameInformation::ReLogin relogin;
    relogin.terminate();
    EXPECT_EQ(relogin.getCurrentID(), 1u);
    EXPECT_EQ(relogin.getAppliedID(), 0u);

    relogin.initialize();
    EXPECT_EQ(relogin.getAppliedID(), 1u);
    relogin.initialize();
    EXPECT_EQ(relogin.getAppliedID(), 1u);

    relogin.terminate();
    relogin.resetID();
    EXPECT_EQ(relogin.getAppliedID(), 0u);
    EXPECT_EQ(relogin.getCurrentID(), 0u);
}

TEST(ReLogin, EmptiesTheQuestDataAndKeepsTheEnchantTable)
{
    engine::testing::Harness harness;
    GmClProto::t_QuestSrcData quest;
    quest.id = 1001;
    GmClProto::t_QuestSrcDataArray quests;
    quests.add(quest);
    // The first argument is a set of bits: 7 is 1 | 2 | 4, a table complete in one call. The call
    // below with 1 | 2 lacks the 4, so quest 2001 is still waiting for its closing part when the
    // relogin comes.
    jqv::QuestSrcManager::getInstance().recvSrc(7, quests);
    GmClProto::t_QuestSrcDataArray cutShort;
    quest.id = 2001;
    cutShort.add(quest);
    jqv::QuestSrcManager::getInstance().recvSrc(1 | 2, cutShort);
    GmClProto::t_AcceptableQuest issue;
    issue.quest_id = 1001;
    GmClProto::t_AcceptableQuestArray issues;
    issues.add(issue);
    jqv::QuestIssueManager::getInstance().recv(1 | 2, issues);
    GmClProto::t_QuestEnchantSrcDataArray enchants;
    enchants.add(GmClProto::t_QuestEnchantSrcData(0, 1, 30));
    jqv::QuestSrcEnchantTable::getInstance().setSrc(enchants);
    auto* pBase = jqv::QuestInfoBase::create();
    pBase->uid = GmClProto::t_QuestUID(0, 900);
    jqv::QuestManager::getInstance().recvQuestInfoBase(pBase);

    GameInformation::ReLogin relogin;
    relogin.terminate();
    EXPECT_FALSE(jqv::QuestSrcManager::getInstance().hasQuestSrc({1001}));
    // The server sends the master data again; the parts cut short before stay lost.
    jqv::QuestSrcManager::getInstance().recvSrc(4, {});
    quest.id = 1001;
    quests = GmClProto::t_QuestSrcDataArray();
    quests.add(quest);
    jqv::QuestSrcManager::getInstance().recvSrc(7, quests);
    // An empty closing part. If the relogin had kept the pending issue of quest 1001, it would be
    // completed here and getIssue() would not be empty.
    jqv::QuestIssueManager::getInstance().recv(4, {});

    EXPECT_FALSE(jqv::QuestSrcManager::getInstance().hasQuestSrc({2001}));
    EXPECT_TRUE(jqv::QuestIssueManager::getInstance().getIssue().empty());
    EXPECT_FALSE(jqv::QuestManager::getInstance().isActiveQuest());
    EXPECT_EQ(jqv::QuestSrcEnchantTable::getInstance().getPrice(1), 30);
    jqv::QuestSrcEnchantTable::getInstance().terminate();
    jqv::QuestSrcManager::getInstance().terminate();
}

// A presentation of the field presentation queue that counts its end.
class CountedTask : public jqv::FieldEffectTask {
public:
    explicit CountedTask(int& ends) : FieldEffectTask(4), m_ends(ends) {}

protected:
    bool end() override
    {
        ++m_ends;
        return true;
    }

private:
    // Refers to the test's counter, because the queue drops the task and a count kept inside would
    // be lost with it. The counter must outlive the task.
    int& m_ends;
};

TEST(ReLogin, DropsTheImaginaryItemRequestsOfTheOldLogin)
{
    engine::testing::Harness harness;
    jqv::ImaginaryItemCache::initialize();
    int completed = 0;
    // No answer comes for item 5 here, so the request is still open at the relogin. It has to be
    // dropped without calling back, neither at once nor later.
    jqv::ImaginaryItemCache::getInstance()->requestItem({jqv::MultiID(5)},
                                                        [&completed](const auto&) { ++completed; });

    GameInformation::ReLogin relogin;
    relogin.terminate();

    // Without the reset the request's answer bound would complete it after 15 seconds.
    harness.runFor(16.0);
    EXPECT_EQ(completed, 0);
    jqv::ImaginaryItemCache::terminate();
}

TEST(ReLogin, EmptiesTheFieldPresentationQueue)
{
    engine::testing::Harness harness;
    int ends = 0;
    jqv::FieldEffectController::setStateFlg(jqv::FieldEffectController::kState_Running);
    jqv::FieldEffectController::addTask(jqv::cc_adopt_shared<jqv::FieldEffectTask>(new CountedTask(ends)));
    jqv::FieldEffectController::addTask(jqv::cc_adopt_shared<jqv::FieldEffectTask>(new CountedTask(ends)));
    // One update brings the first task into play and leaves the second waiting, so terminate() has
    // one of each to clear. The playing one gets its end() and the waiting one is dropped without
    // it, hence 1 and not 2.
    jqv::FieldEffectController::update(0.0F);

    GameInformation::ReLogin relogin;
    relogin.terminate();

    EXPECT_EQ(1, ends);
    EXPECT_FALSE(jqv::FieldEffectController::isExistPlayingTask());
    EXPECT_EQ(0U, jqv::FieldEffectController::getWaitingTaskCount());
    jqv::FieldEffectController::setStateFlg(jqv::FieldEffectController::kState_Stopped);
}

// Relies on an empty command line, which is why the fixtures that set one clear it in their
// destructors.
TEST(CommandLine, WithNoneGivenEveryOptionReadsItsDefault)
{
    const auto& options = GameInformation::getCmdlineOption();
    EXPECT_EQ(options.getInteger(option::Width), 720);
    EXPECT_EQ(options.getInteger(option::Height), 1280);
    EXPECT_EQ(options.getInteger(option::PositionX), 0);
    EXPECT_EQ(options.getInteger(option::ServiceVersion), 1);
    EXPECT_EQ(options.getText(option::Console), "on");
    EXPECT_EQ(options.getText(option::AccountName), "");
    EXPECT_EQ(options.getText(option::FilterLogLevel), "");
    for (const char* flag : {option::SkipTitle, option::SkipWorldSelect, option::NoWebView, option::Mute,
                             option::LoginLite, option::PrintWebApiLog}) {
        EXPECT_FALSE(options.isExist(flag)) << flag;
    }
    // The defined options are listed even when none is given, so adding an option changes this
    // number.
    EXPECT_EQ(options.getOptions().size(), 15u);
}

class CommandLineTest : public ::testing::Test {
protected:
    ~CommandLineTest() override { GameInformation::setCommandLine({}); }
};

// Covers a short name with its value apart (-w 480), a long name with an equals sign
// (--console=off), a flag without a value (-s) and a long name with its value apart. The height is
// not given and keeps 1280.
TEST_F(CommandLineTest, ReadsLongShortAndInlineForms)
{
    ASSERT_TRUE(
        GameInformation::setCommandLine({"-w", "480", "--console=off", "-s", "--account_name", "tester"}));

    const auto& options = GameInformation::getCmdlineOption();
    EXPECT_EQ(options.getInteger(option::Width), 480);
    EXPECT_EQ(options.getText(option::Console), "off");
    EXPECT_TRUE(options.isExist(option::SkipTitle));
    EXPECT_EQ(options.getText(option::AccountName), "tester");
    EXPECT_EQ(options.getInteger(option::Height), 1280);
}

TEST_F(CommandLineTest, ABadCommandLineFailsAndChangesNothing)
{
    // The width 480 is not the default of 720, so the checks tell a failed call that left the
    // options alone from one that put the defaults back.
    ASSERT_TRUE(GameInformation::setCommandLine({"--width", "480"}));
    // In order: a text that is not allowed, an unknown name, a missing value, a number followed by
    // a letter, a value for a flag, a word without dashes, an unknown short name and a number too
    // large for 32 bits.
    const std::vector<std::vector<std::string>> bad{
        {"--console", "maybe"}, {"--nope"}, {"--height"}, {"-h", "12a"},
        {"--skip_title=1"},     {"loose"},  {"-q"},       {"--width", "99999999999"},
    };
    for (const auto& arguments : bad) {
        EXPECT_FALSE(GameInformation::setCommandLine(arguments)) << arguments.front();
        EXPECT_EQ(GameInformation::getCmdlineOption().getInteger(option::Width), 480) << arguments.front();
    }
}

} // namespace

namespace {

class ItemWebApi : public jqv::webapi::BaseUrlSource {
public:
    explicit ItemWebApi(std::string url) : m_url(std::move(url)) {}
    std::string baseUrl(jqv::webapi::ApiType) const override { return m_url; }

private:
    std::string m_url;
};

TEST(ReLogin, FetchesTheItemCategoriesAgainAfterANewLogin)
{
    engine::testing::Harness harness;
    // Puts a transport in place that really sends, so the request reaches the server below and can
    // be counted there.
    engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
    testkit::HttpServer server;
    testkit::HttpAnswer reply;
    reply.body = R"([{"id": 3, "attributes": ["weapon"], "caption": "Sword"}])";
    server.answer("/item/category", reply);
    testkit::ScopedPort<jqv::webapi::BaseUrlSource> urls{std::make_unique<ItemWebApi>(server.url("/item/"))};

    // The first initialize() has no relogin to apply and asks for nothing. After terminate() the
    // current number is 1, so the next initialize() applies it and fetches. The third finds both
    // numbers at 1, and the request count stays at 1.
    GameInformation::ReLogin relogin;
    relogin.initialize();
    EXPECT_EQ(server.requestCount(), 0u);
    relogin.terminate();
    relogin.initialize();
    ASSERT_TRUE(harness.runUntil([] { return jqv::item::category::CategoryTable::isInitialized(); }));
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(jqv::item::category::CategoryTable::findCategory(3).getCaption(), "Sword");
    relogin.initialize();
    EXPECT_EQ(server.requestCount(), 1u);
    jqv::item::category::CategoryTable::terminate();
}

} // namespace
