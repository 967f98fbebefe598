#include "localworld/AvatarPictures.h"

#include "localworld/ChatWorld.h"
#include "localworld/CommunityWorld.h"
#include "localworld/DataTables.h"
#include "localworld/EquipmentWorld.h"
#include "localworld/FieldPlayers.h"
#include "localworld/Pictures.h"

#include "game/tests/field_avatar/AvatarFixture.h"

#include "character/FaceIconManager.h"
#include "chat/ChatCharInfo.h"
#include "chat/ChatWebApiRequester.h"
#include "community_model/CommunityCharInfo.h"
#include "community_model/CommunityListInfoOne.h"
#include "community_model/areaweb/AreaInfo.h"
#include "field_avatar/ShapeInfo.h"
#include "flash/linkage/LinkageTbl.h"
#include "flash/node/FlashImageInstance.h"
#include "flash/node/FlashMovieClip.h"
#include "flash/player/FlashPlayer.h"
#include "flash/player/FlashSprite.h"
#include "flash/table/MotionTbl.h"
#include "gui/Component.h"
#include "item_select/avatar/EquipmentAvatarView.h"
#include "network/webapi/BaseUrlSource.h"
#include "network/webapi/WebApi.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"

#include "base/json11/Json.h"
#include "engine/gfx/SoftwareDevice.h"
#include "engine/net/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/pictures/Image.h"
#include "game/testing/port/ScopedPort.h"
#include "testing/login/LocalLoginWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

using vardel::localworld::CharacterMotion;

class LocalWorldAvatarPicturesTest : public avatartest::AvatarFixture {
protected:
    LocalWorldAvatarPicturesTest()
    {
        resourcetest::StorageContents package;
        for (const auto& [path, bytes] : vardel::localworld::dataTables()) {
            package.file(path, bytes);
        }
        for (const auto& [path, bytes] : vardel::localworld::avatarFiles()) {
            package.file(path, bytes);
        }
        start(package);
    }

    // A look the local world gives a figure, with the part number's body, hair and eyes, as the client
    // reads it from the world's record.
    static jqv::ShapeInfo worldLook(int partNumber)
    {
        GmClProto::t_CharShape record;
        record.strMotionObjectName = vardel::localworld::kCharacterMotionObject;
        record.iBody = record.iHair = record.iEye = partNumber;
        // Every site a shown look reads holds no item.
        for (unsigned site = 0; site < 12; ++site) {
            record.arrData.add(0);
        }
        return jqv::ShapeInfo(record);
    }

    // The face the face icons draw of the look, as a texture of the software device; 0 for none.
    engine::gfx::TextureId faceOf(const jqv::ShapeInfo& look)
    {
        jqv::FaceIconManager::initialize();
        engine::gfx::TextureId face = 0;
        jqv::FaceIconManager::requestFaceIcon(
            look, [&face](const std::shared_ptr<jqv::ShapeInfo>&, jqv::Sprite* pFace) {
                face = pFace != nullptr ? pFace->getTexture()->getName() : 0;
            });
        const bool answered = m_harness.runUntil(
            [] { return jqv::FaceIconManager::getInstance()->getRequestCount() == 0; }, 2000);
        jqv::FaceIconManager::terminate();
        return answered ? face : 0;
    }

    // The face shows the eyes and the cheeks, in the picture's rows from its bottom.
    static void expectHead(const engine::gfx::SoftwareDevice& pixels, engine::gfx::TextureId face)
    {
        ASSERT_NE(face, 0u);
        for (const auto& [x, y] : {std::pair{18, 24}, std::pair{30, 24}, std::pair{24, 16}}) {
            EXPECT_EQ(pixels.texturePixel(face, x, y).a, 255) << x << "," << y;
        }
    }
};

// One web API of the local world, at the path given.
class WorldApiUrls : public jqv::webapi::BaseUrlSource {
public:
    WorldApiUrls(const testkit::HttpServer& web, const std::string& path) : m_url(web.url(path)) {}
    std::string baseUrl(jqv::webapi::ApiType) const override { return m_url; }

private:
    std::string m_url;
};

// Per linkage item, how many pictures its clips show, all loaded.
std::map<std::string, std::size_t> picturesByItem(const jqv::FlashPlayer& player)
{
    std::map<std::string, std::size_t> pictures;
    for (const jqv::FlashImageInstance* pInstance : player.getImageInstances()) {
        const jqv::FlashResource::MovieClip* pClip = pInstance->getClip()->getResourceClip();
        const jqv::LinkageTbl::ItemObject* pItem =
            jqv::LinkageTbl::getItemFromUID(static_cast<unsigned>(pClip->getLinkageId()));
        const std::string name = pItem ? pItem->name : std::string();
        std::size_t loaded = 0;
        for (const auto& pSprite : pInstance->getSprites()) {
            loaded += pSprite->getTexture() ? 1 : 0;
        }
        pictures[name] = loaded;
    }
    return pictures;
}

// Each of the character's motions is the one the motion table names for the world's looks, and
// dressed in each look every clip of it, front and rear, finds and loads its pictures: the face with
// its hair, eyes, brows and mouth from the front and the back of the head from behind.
TEST_F(LocalWorldAvatarPicturesTest, EveryMotionDressesEveryClipWithLoadedParts)
{
    const jqv::MotionTbl& table = *jqv::MotionTbl::getInstance();
    const std::map<std::string, std::size_t> bodyParts = {
        {"hum.Upper", 1},  {"hum.Lower", 1},  {"hum.Arm_up", 1}, {"hum.Arm_hnc", 2},
        {"hum.Leg_up", 1}, {"hum.Leg_dw", 1}, {"hum.Foot", 1}};
    // The hunters', the keeper's and the warden's looks.
    for (const int partNumber :
         {vardel::localworld::kCharacterPartNumber, vardel::localworld::kKeeperPartNumber,
          vardel::localworld::kWardenPartNumber}) {
        const jqv::ShapeInfo look = worldLook(partNumber);
        ASSERT_EQ(table.indexToObjectString(look.getMotionObject().getID()),
                  vardel::localworld::kCharacterMotionObject);
        for (const CharacterMotion& motion : vardel::localworld::characterMotions()) {
            SCOPED_TRACE(std::to_string(partNumber) + " " + motion.type);
            EXPECT_EQ(table.getFileName(look.getMotionObject().getID(), table.typeStringToIndex(motion.type),
                                        false),
                      motion.file);
            jqv::Avatar& shown = avatar();
            shown.getShapeInfo() = look;
            ASSERT_TRUE(shown.playMotion(motion.file));
            ASSERT_TRUE(settle(shown));

            EXPECT_FALSE(shown.hasFailedParts());
            std::map<std::string, std::size_t> expected = bodyParts;
            const bool rear = std::string(motion.type).find("REAR") != std::string::npos;
            expected["hum.Face_ceo"] = rear ? 3 : 6;
            EXPECT_EQ(picturesByItem(*shown.getCurrentPlayer()), expected);
        }
    }
}

// The face icons' pose draws the character's head into the face's picture, and the icon's frame
// leaves the face inside it seen.
TEST_F(LocalWorldAvatarPicturesTest, TheFaceIconShowsTheHeadInsideItsFrame)
{
    engine::gfx::SoftwareDevice& pixels = m_harness.usePixels();
    expectHead(pixels, faceOf(worldLook(vardel::localworld::kCharacterPartNumber)));

    const std::string frame = vardel::localworld::pictures().at("gui/common_base/faceicon_frame.png");
    const engine::RefPtr<engine::Image> pFrame(engine::Image::createWithImageData(
        reinterpret_cast<const std::uint8_t*>(frame.data()), frame.size()));
    ASSERT_NE(pFrame, nullptr);
    ASSERT_TRUE(pFrame->hasAlpha());
    const std::size_t middle =
        (static_cast<std::size_t>(pFrame->getHeight() / 2) * static_cast<std::size_t>(pFrame->getWidth()) +
         static_cast<std::size_t>(pFrame->getWidth() / 2)) *
        4;
    EXPECT_EQ(pFrame->getData()[middle + 3], 0);
}

// A chat line's face is the speaker's look as the chat's character look-up answers it: the local
// world's answer gives the speaker the look the field shows, so that the face shows the head.
TEST_F(LocalWorldAvatarPicturesTest, TheChatLookUpGivesTheSpeakerAFaceWithTheHead)
{
    engine::gfx::SoftwareDevice& pixels = m_harness.usePixels();
    engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
    testkit::LocalLoginWorld world;
    vardel::localworld::ChatWorld::serve(world);
    const testkit::ScopedPort<jqv::webapi::BaseUrlSource> urls{
        std::make_unique<WorldApiUrls>(world.web(), "/character/")};
    const std::shared_ptr<jqv::chat::ChatWebApiRequester> pRequester =
        jqv::chat::ChatWebApiRequester::create(testkit::LocalLoginWorld::kFirstCharacter, 20);
    std::optional<jqv::ShapeInfo> look;
    pRequester->requestCharInfo(vardel::localworld::CommunityWorld::kFriend,
                                [&look](jqv::chat::ChatCharInfo& info, bool found) {
                                    if (found) {
                                        look = info.shape;
                                    }
                                });
    ASSERT_TRUE(m_harness.runUntil([&look] { return look.has_value(); }, 2000));
    pRequester->terminate();

    expectHead(pixels, faceOf(*look));
}

// Sora's row in the area list and its detail, as the community reads them from the local world's
// answers, give Sora the look the field shows, so that both faces show the head.
TEST_F(LocalWorldAvatarPicturesTest, SorasAreaRowAndDetailGiveAFaceWithTheHead)
{
    engine::gfx::SoftwareDevice& pixels = m_harness.usePixels();
    engine::net::HttpClient::getInstance()->setTransport(std::make_unique<engine::net::CurlTransport>());
    testkit::LocalLoginWorld world;
    vardel::localworld::FieldPlayers::serve(world);
    const testkit::ScopedPort<jqv::webapi::BaseUrlSource> urls{
        std::make_unique<WorldApiUrls>(world.web(), "/community/")};
    const auto answer = [this](const std::string& path,
                               const std::vector<jqv::webapi::Parameter>& parameters) {
        std::optional<json11::Json> body;
        jqv::webapi::Call(jqv::webapi::ApiType::Community, jqv::webapi::RequestType::GET, path, parameters,
                          [&body](int, const std::string& text) {
                              std::string error;
                              body = json11::Json::parse(text, error);
                          });
        EXPECT_TRUE(m_harness.runUntil([&body] { return body.has_value(); }, 2000)) << path;
        return body.value_or(json11::Json());
    };
    const std::string sora = std::to_string(vardel::localworld::FieldPlayers::kSora);
    const std::string own = std::to_string(testkit::LocalLoginWorld::kFirstCharacter);

    jqv::Areaweb::AreaInfo area;
    area.updateInfo(answer("area/char_list", {{"areauid", "1"}, {"requester_cuid", own}}));
    const std::shared_ptr<jqv::CommunityListInfoOne> pRow =
        area.getBodyInfoOne(vardel::localworld::FieldPlayers::kSora);
    ASSERT_NE(pRow, nullptr);
    expectHead(pixels, faceOf(pRow->getShapeInfo()));

    jqv::CommunityCharInfo detail;
    detail.updateInfo(answer("char_detail", {{"owner", own}, {"target", sora}}));
    expectHead(pixels, faceOf(detail.m_bodyInfo.m_shapeInfo));
}

// The equipment screen's avatar stands as the hunter does, with the world's sword in its hand as its
// record names its motion object, and without a weapon, whose motion object is 0.
TEST_F(LocalWorldAvatarPicturesTest, TheEquipmentAvatarStandsWithTheWorldsSwordAndWithoutAWeapon)
{
    const vardel::localworld::EquipmentWorld items{std::make_shared<vardel::localworld::OwnRecord>()};
    const GmClProto::t_ItemInfoOne* pSword = items.record(vardel::localworld::EquipmentWorld::kHeldSword);
    ASSERT_NE(pSword, nullptr);
    EXPECT_EQ(pSword->uMaleMotionObjectID, pSword->uFemaleMotionObjectID);
    const std::shared_ptr<jqv::EquipmentAvatarView> pView = jqv::EquipmentAvatarView::create();
    const auto pRoot = jqv::cc_make_shared(jqv::gui::Component::create());
    jqv::gui::Component* pContent = jqv::gui::Component::create();
    pContent->setName("AvatarContent");
    pRoot->addChildComponent(pContent);
    pView->setRootComponent(pRoot);
    for (const int motionObject : {static_cast<int>(pSword->uMaleMotionObjectID), 0}) {
        SCOPED_TRACE(motionObject);
        pView->applyShapeMotionObject(motionObject);
        EXPECT_EQ(pView->getMotionName(), "pc_hunter_stand_front");
    }
}

} // namespace
