// The own character walked by a tap on the field against the scripted game server, and another
// player that the server puts on the field and walks, as the field scene wires them.
#include "../field/FieldFixture.h"
#include "model/MotionTableFixture.h"

#include "base/time/GameTimer.h"
#include "character/CharacterManager.h"
#include "character/OwnManager.h"
#include "character/OwnManagerPort.h"
#include "character/Player.h"
#include "character/SelfPlayer.h"
#include "character/SelfPlayerControl.h"
#include "character/model/CharacterShadow.h"
#include "character/notice/NoticeInfoLevelModify.h"
#include "character/notice/NoticeManager.h"
#include "field/actor/LandscapeAccessor.h"
#include "field/input/FieldInputDelegate.h"
#include "field/input/FieldManipulator.h"
#include "field/input/FieldPlayer.h"
#include "field/resource/MapInfoResourceManager.h"
#include "flash/engine/FlashEngine.h"
#include "flash/renderer/FlashRenderer.h"
#include "game/testing/field/FieldMapFixture.h"
#include "game/testing/field/GridTerrain.h"
#include "network/NetworkManager.h"
#include "network/field/PlayerAppear.h"
#include "network/port/LoginPort.h"
#include "network/port/OwnPort.h"
#include "network/port/PlatformPort.h"
#include "sprite/Sprite.h"

#include "game/testing/port/ScopedPort.h"
#include "protocol/battle_quest.h"
#include "protocol/common.h"
#include "protocol/login_social_field.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/PairValue.h"
#include "protocol/runtime/ProcedureEncoding.h"
#include "testing/peer/GameProcedureWriter.h"
#include "testing/peer/ScriptedPeer.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/testing/PictureFiles.h"
#include "game/testing/login/LoggedInGame.h"
#include "game/testing/login/SessionPorts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Ids = GmClProto::ClientGmClProtoProcedureBinaryGenerator;
using jqv::Coord;
using jqv::FieldConstant;
using jqv::character::CharacterManager;
using testkit::GameProcedureWriter;

constexpr std::uint64_t kOwnCUID = 0x0000000100000002ull;
constexpr std::uint64_t kOtherCUID = 0x0000000100000003ull;
constexpr std::int32_t kAreaHigh = 7;
constexpr std::int32_t kAreaLow = 9;
constexpr float kRunSpeed = 300.0f;

template <class... Arguments> std::string procedure(unsigned int id, const Arguments&... arguments)
{
    tavol::Buffer buffer(0);
    GmClProto::runtime::writeProcedure(buffer, id, arguments...);
    return std::string(reinterpret_cast<const char*>(buffer.getStorage().data()), buffer.getUsedSize());
}

std::string moveRequest(const Coord& from, const Coord& to)
{
    const engine::Vec2 start = FieldConstant::coordToPosition(from);
    const engine::Vec2 end = FieldConstant::coordToPosition(to);
    return GameProcedureWriter(Ids::FUNCTION_ID_C_GMCL_CHAR_MOVE_REQ)
        .f32(0.0f)
        .i32(kAreaHigh)
        .i32(kAreaLow)
        .f32(start.x)
        .f32(start.y)
        .f32(end.x)
        .f32(end.y)
        .u32(0)
        .bytes();
}

GmClProto::t_MapPos mapPos(const Coord& coord)
{
    const engine::Vec2 position = FieldConstant::coordToPosition(coord);
    return GmClProto::t_MapPos(position.x, position.y);
}

std::string playerAppear(std::uint64_t cuid, unsigned index, const std::string& name, const Coord& at)
{
    return procedure(Ids::FUNCTION_ID_S_GMCL_PLAYER_APPEAR, index,
                     GmClProto::pairFromUInt64<GmClProto::ObjectUID>(cuid), tavol::string(name.c_str()),
                     GmClProto::t_PlayerFieldNameInfo(), GmClProto::name_prefix_t(), 0, kRunSpeed,
                     GmClProto::t_ModelVolume(), GmClProto::t_AreaUID(kAreaHigh, kAreaLow), mapPos(at), 0,
                     GmClProto::e_AppearReason());
}

std::string characterMove(std::uint64_t cuid, const Coord& from, const Coord& to)
{
    return procedure(Ids::FUNCTION_ID_S_GMCL_CHAR_MOVE_REQ,
                     GmClProto::pairFromUInt64<GmClProto::ObjectUID>(cuid), kRunSpeed,
                     GmClProto::t_AreaUID(kAreaHigh, kAreaLow), mapPos(from), mapPos(to), 0);
}

class WalkingEndToEndTest : public fieldtest::FieldFixture {
protected:
    WalkingEndToEndTest()
    {
        jqv::GameTimer::initialize();
        jqv::GameTimer::sync(1700000000, 0);
        jqv::OwnManager::initialize();
        manager().initialize();
        jqv::FeaturePorts::get<jqv::OwnPort>().setLoginCUID(kOwnCUID);
    }

    ~WalkingEndToEndTest() override
    {
        manager().terminate();
        manager().setLevelAccessor(nullptr);
        manager().setToAddNode(nullptr);
        jqv::OwnManager::terminate();
        jqv::GameTimer::terminate();
    }

    static CharacterManager& manager() { return CharacterManager::getInstance(); }

    // The terrain on screen with the manager's characters node on it and the landscape under them,
    // as the field scene sets them up.
    void showField(const std::shared_ptr<jqv::field::FieldTerrain>& pTerrain)
    {
        showTerrain(pTerrain);
        manager().setToAddNode(manager().createCharactersNode().get());
        field()
            .getTerrainNode()
            ->getChildByTag(jqv::field::kTerrainLayerCharacters)
            ->addChild(manager().getCharactersNode());
        auto pLandscape = std::make_shared<jqv::LandscapeAccessor>();
        pLandscape->setCamera(field().getCamera());
        pLandscape->setTerrain(field().getTerrain());
        manager().setLevelAccessor(pLandscape);
        m_pManipulator = field().createManipulator();
        field().inputDelegate()->setManipulator(m_pManipulator.get());
        field().inputDelegate()->setEnable(true);
    }

    void logIn() { m_game.login(); }

    // The own character the server put on the field, handed to the field's input.
    void takeControl()
    {
        m_pControl = jqv::character::SelfPlayerControl::forSelfCharacter();
        ASSERT_NE(m_pControl, nullptr);
        field().inputDelegate()->setOperationObject(jqv::field::FieldPlayer::create(m_pControl));
        // The camera eases onto the own character; taps are aimed once it rests.
        m_harness.runFor(3.0);
    }

    std::vector<std::string> moveRequests() const
    {
        return m_game.peer().receivedGameProcedures(Ids::FUNCTION_ID_C_GMCL_CHAR_MOVE_REQ);
    }

    jqv::character::Character* character(std::uint64_t cuid) const { return manager().getCharacter(cuid); }

    testkit::ScopedPort<jqv::OwnPort> m_own{std::make_unique<jqv::OwnManagerPort>()};
    testkit::LoggedInGame m_game{m_harness};
    engine::RefPtr<jqv::field::FieldManipulator> m_pManipulator;
    std::shared_ptr<jqv::character::SelfPlayerControl> m_pControl;
};

TEST_F(WalkingEndToEndTest, ATapWalksTheOwnCharacterAndAnotherPlayerWalksTheServersMove)
{
    showField(testkit::makeFlatTerrain(24, 3));
    logIn();
    m_game.peer().sendGameProcedure(playerAppear(kOwnCUID, 0, "Me", Coord(1, 1)));
    ASSERT_TRUE(m_harness.runUntil([this] { return character(kOwnCUID) != nullptr; }));
    EXPECT_EQ(character(kOwnCUID)->type(), jqv::character::Type::SelfPlayer);
    takeControl();

    // The tap: the A* path over the tiles, walked with corners cut and reported segment by segment.
    m_harness.tap(screenPointOf(Coord(21, 1)));
    EXPECT_EQ(field().inputDelegate()->getLastTarget(), Coord(21, 1));
    EXPECT_TRUE(character(kOwnCUID)->isMoving());
    ASSERT_TRUE(m_harness.runUntil(
        [this] { return !character(kOwnCUID)->isMoving() && moveRequests().size() >= 2; }));
    EXPECT_THAT(moveRequests(), ::testing::ElementsAre(moveRequest(Coord(1, 1), Coord(17, 1)),
                                                       moveRequest(Coord(17, 1), Coord(21, 1))));
    EXPECT_EQ(FieldConstant::positionToCoord3(character(kOwnCUID)->getPosition3()), Coord(21, 1));

    // Another player appears and walks the server's move in a straight line.
    m_game.peer().sendGameProcedure(playerAppear(kOtherCUID, 5, "You", Coord(2, 0)));
    ASSERT_TRUE(m_harness.runUntil([this] { return character(kOtherCUID) != nullptr; }));
    EXPECT_EQ(character(kOtherCUID)->type(), jqv::character::Type::Player);
    EXPECT_EQ(character(kOtherCUID)->getTag(), 5);
    m_game.peer().sendGameProcedure(characterMove(kOtherCUID, Coord(2, 0), Coord(12, 0)));
    ASSERT_TRUE(m_harness.runUntil([this] { return character(kOtherCUID)->isMoving(); }));
    ASSERT_TRUE(m_harness.runUntil([this] { return !character(kOtherCUID)->isMoving(); }));
    EXPECT_EQ(FieldConstant::positionToCoord3(character(kOtherCUID)->getPosition3()), Coord(12, 0));

    // The display pass draws other players only up to the limit; the own character always.
    manager().setDisplayLimitOfCharacters(0);
    m_harness.step(2);
    EXPECT_FALSE(character(kOtherCUID)->getMesurementData().displayed);
    EXPECT_TRUE(character(kOwnCUID)->getMesurementData().displayed);
    manager().setDisplayLimitOfCharacters(30);
    m_harness.step(2);
    EXPECT_TRUE(character(kOtherCUID)->getMesurementData().displayed);
}

// The fixture map with two players on it, drawn on the software device; VARDEL_SHOT_DIR names a
// directory that receives the picture.
class FixtureMapPlayersTest : public WalkingEndToEndTest {
protected:
    FixtureMapPlayersTest()
    {
        resourcetest::StorageContents patch = charactertest::playerFigureFiles();
        for (const auto& [name, bytes] : testkit::FieldMapFixture::files()) {
            patch.file(name, resourcetest::textOf(bytes));
        }
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < 40 * 20; ++i) {
            pixels.insert(pixels.end(), {0, 0, 0, 255});
        }
        const std::vector<std::uint8_t> shadow = engine::testing::encodePng(40, 20, pixels);
        patch.file("map/common/shadow.png", std::string(shadow.begin(), shadow.end()));
        installPatch(patch);
        jqv::flash::Engine::initialize();
        jqv::MotionTbl::initialize("./");
        jqv::MapInfoResourceManager::shared().initialize();
    }
    ~FixtureMapPlayersTest() override
    {
        jqv::MapInfoResourceManager::shared().terminate();
        jqv::MotionTbl::terminate();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
    }

    void appearAt(std::uint64_t cuid, const char* pName, const Coord& coord)
    {
        engine::RefPtr<jqv::PlayerAppear> pMessage(jqv::PlayerAppear::create());
        pMessage->objectuid = GmClProto::pairFromUInt64<GmClProto::ObjectUID>(cuid);
        pMessage->areaUID = GmClProto::t_AreaUID(kAreaHigh, kAreaLow);
        pMessage->mapPos = mapPos(coord);
        pMessage->strName = pName;
        pMessage->fRunVelocity = kRunSpeed;
        manager().playerAppear(pMessage.get());
        // As the server's position notice does, the character is put on its tile's centre.
        character(cuid)->modifyPosition(FieldConstant::coordToPosition(coord), false);
    }

    // The frame's pixels of the figure's body colour within 60 points of the character's feet.
    int figurePixels(std::uint64_t cuid)
    {
        const engine::Vec2 feet = character(cuid)->convertToWorldSpace(engine::Vec2(0.0f, 0.0f));
        int found = 0;
        for (int y = static_cast<int>(feet.y) - 60; y <= static_cast<int>(feet.y) + 60; ++y) {
            for (int x = static_cast<int>(feet.x) - 60; x <= static_cast<int>(feet.x) + 60; ++x) {
                found += m_harness.pixels()->screenPixel(x, y) == charactertest::kFigureBody ? 1 : 0;
            }
        }
        return found;
    }

    // The frame's pixel in the player's shadow halfway between its middle and its left end, clear of
    // the figure that stands on its middle; transparent black without one.
    engine::Color4B shadowPixel(std::uint64_t cuid)
    {
        auto* pPlayer = dynamic_cast<jqv::character::Player*>(character(cuid));
        jqv::Sprite* pSprite = pPlayer != nullptr ? pPlayer->getShadow()->getShadowSprite() : nullptr;
        if (pSprite == nullptr) {
            return engine::Color4B(0, 0, 0, 0);
        }
        const engine::Size size = pSprite->getContentSize();
        const engine::Vec2 point =
            pSprite->convertToWorldSpace(engine::Vec2(size.width / 4, size.height / 2));
        return m_harness.pixels()->screenPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }
};

TEST_F(FixtureMapPlayersTest, BothPlayersStandOnTheFixtureMap)
{
    m_harness.usePixels();
    int ready = 0;
    field().addTerrain(8, testkit::FieldMapFixture::mapFileID(), [&ready] { ++ready; });
    ASSERT_TRUE(m_harness.runUntil([&ready] { return ready > 0; }, 2000));
    manager().setToAddNode(manager().createCharactersNode().get());
    field().addNodeToTerrainLayer(manager().getCharactersNode(), jqv::field::kTerrainLayerCharacters);
    auto pLandscape = std::make_shared<jqv::LandscapeAccessor>();
    pLandscape->setCamera(field().getCamera());
    pLandscape->setTerrain(field().getTerrain());
    manager().setLevelAccessor(pLandscape);
    field().readyForScene();
    field().getCamera()->zoom(3.0f);

    appearAt(kOwnCUID, "Me", Coord(0, 0));
    appearAt(kOtherCUID, "You", Coord(1, 1));
    m_harness.runFor(1.0);
    for (const std::uint64_t cuid : {kOwnCUID, kOtherCUID}) {
        ASSERT_NE(character(cuid), nullptr);
        EXPECT_TRUE(character(cuid)->getMesurementData().displayed) << cuid;
        EXPECT_TRUE(character(cuid)->isVisible()) << cuid;
    }
    // Both shadows draw: the other player's, over the empty backdrop, halves only the frame's alpha;
    // the own one lies on the far cell, under the structure that stands on the near one.
    const engine::Color4B otherShadow = shadowPixel(kOtherCUID);
    EXPECT_NEAR(otherShadow.a, 127, 2);
    EXPECT_EQ(otherShadow.r, 0);
    EXPECT_EQ(shadowPixel(kOwnCUID), engine::Color4B(40, 200, 40, 255));
    // The other player's figure stands by its feet; the own one's body is hidden by the structure.
    EXPECT_GT(figurePixels(kOtherCUID), 0);
    EXPECT_EQ(figurePixels(kOwnCUID), 0);
    if (const char* pDirectory = std::getenv("VARDEL_SHOT_DIR")) {
        EXPECT_TRUE(m_harness.screenshot(std::string(pDirectory) + "/field_players.png"));
    }
}

// The answer to a level change goes out for the own character only, when its notice plays.
TEST_F(WalkingEndToEndTest, OnlyTheOwnLevelChangeIsAnsweredWhenItsNoticePlays)
{
    jqv::character::NoticeManager& notices = jqv::character::NoticeManager::getInstance();
    notices.initialize();
    // The notices warm the cache with the effects' files, so they must be there to ask for.
    installPatch(resourcetest::StorageContents()
                     .file(jqv::character::NoticeInfoLevelModify::kLevelUpPath, "level up")
                     .file(jqv::character::NoticeInfoLevelModify::kAbilityGetPath, "ability"));
    showField(testkit::makeFlatTerrain(6, 3));
    logIn();
    m_game.peer().sendGameProcedure(playerAppear(kOwnCUID, 0, "Me", Coord(1, 1)));
    m_game.peer().sendGameProcedure(playerAppear(kOtherCUID, 5, "You", Coord(3, 1)));
    ASSERT_TRUE(m_harness.runUntil([this] { return character(kOwnCUID) && character(kOtherCUID); }));
    GmClProto::t_arrLevelModifyExtendEffectID effects;
    effects.add(GmClProto::e_LevelModifyExtendEffectID(2));
    for (const std::uint64_t cuid : {kOtherCUID, kOwnCUID}) {
        notices.recv(GmClProto::pairFromUInt64<GmClProto::ObjectUID>(cuid), "Me", 9, 10, effects);
    }
    const std::size_t before = m_game.peer().receivedGameProcedures().size();
    notices.execute();
    const std::string answer = procedure(Ids::FUNCTION_ID_S_GMCL_CHAR_LEVEL_MODIFY_Response,
                                         GmClProto::pairFromUInt64<GmClProto::ObjectUID>(kOwnCUID),
                                         tavol::string("Me"), 9, 10, effects);
    ASSERT_TRUE(m_harness.runUntil([&] { return m_game.peer().receivedGameProcedures().size() > before; }));
    m_harness.step(10);
    std::vector<std::string> sent = m_game.peer().receivedGameProcedures();
    sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_THAT(sent, ::testing::ElementsAre(answer));
    notices.terminate();
}

} // namespace
