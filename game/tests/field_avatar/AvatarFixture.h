#pragma once

#include "../resource/ResourceManagerFixture.h"
#include "game/testing/flash/FlashDocumentFixtures.h"
#include "game/testing/flash/TableFixtures.h"

#include "base/object/CCMakeShared.h"
#include "base/utility/ReleaseObjectPool.h"
#include "field_avatar/Avatar.h"
#include "flash/engine/FlashEngine.h"
#include "flash/linkage/LinkageTbl.h"
#include "flash/node/FlashImageInstance.h"
#include "flash/node/FlashMovieClip.h"
#include "flash/player/FlashPlayer.h"
#include "flash/player/FlashSprite.h"
#include "flash/renderer/FlashRenderer.h"
#include "flash/table/MotionTbl.h"

#include "engine/scene/Scene.h"
#include "engine/testing/PictureFiles.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace avatartest {

constexpr int kSize = 64;
constexpr int kTimeScale = 30;
// Motion objects of the table below.
constexpr int kHuman = 0;
constexpr int kEnemy = 1;
constexpr int kLancer = 2;

using Rgba = std::array<std::uint8_t, 4>;

inline std::string png(int width, int height, Rgba rgba)
{
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) {
        pixels.insert(pixels.end(), rgba.begin(), rgba.end());
    }
    const std::vector<std::uint8_t> bytes = engine::testing::encodePng(width, height, pixels);
    return std::string(bytes.begin(), bytes.end());
}

// A placement record: the image beside it, trimmed at `offset` of a part of `width` × `height`.
inline std::string placement(const std::string& image, float x, float y, float width, float height)
{
    return "{\"image\":\"" + image + "\",\"offset\":{\"x\":" + std::to_string(x) +
           ",\"y\":" + std::to_string(y) + "},\"size\":{\"width\":" + std::to_string(width) +
           ",\"height\":" + std::to_string(height) +
           "},\"palette\":0,\"originalSize\":{\"width\":8,\"height\":8}}";
}

// Types 0 F_STANDBY and 1 B_STANDBY; object 0 a human holding a weapon of category 5 with the
// motions "pc_stand" and "pc_walk", object 1 an enemy whose standby motion is its body, object 2 a
// human holding a weapon of category 4.
inline std::string motionTable()
{
    motionTbl::data::Root root;
    root.set_version(1);
    testkit::addMotionType(root, "F_STANDBY", 1);
    testkit::addMotionType(root, "B_STANDBY", 8);
    root.add_paths("pc_stand");
    root.add_paths("pc_walk");
    root.add_paths("enm_001_002_003_stb");
    motionTbl::data::MotionObject& human = testkit::addMotionObject(root, "human", 0, 0, 1);
    testkit::addMotionElement(human, 0, 0);
    testkit::addMotionElement(human, 1, 1);
    human.set_weaponshapecategory(motionTbl::data::MOTION_WEAPON_SHAPE_CATEGORY_5);
    motionTbl::data::MotionObject& enemy =
        testkit::addMotionObject(root, "enemy", 0, 0, jqv::MotionTbl::kEnemyCategory);
    testkit::addMotionElement(enemy, 1, 2);
    motionTbl::data::MotionObject& lancer = testkit::addMotionObject(root, "lancer", 0, 0, 1);
    testkit::addMotionElement(lancer, 0, 0);
    lancer.set_weaponshapecategory(motionTbl::data::MOTION_WEAPON_SHAPE_CATEGORY_4);
    return resourcetest::textOf(testkit::serializeMessage(root));
}

// One symbol of the given linkage name, holding one image, placed at (x, y).
inline void addPart(qxan::data::Document& document, qxan::data::Frame& frame, const std::string& symbol,
                    const std::string& linkage, float x, float y)
{
    testkit::setMatrix(testkit::addInstance(frame, qxan::data::INSTANCE_TYPE_SYMBOL, symbol), 1.0f, 0.0f,
                       0.0f, 1.0f, x, y);
    qxan::data::SymbolItem& item = testkit::addSymbol(document, symbol, linkage);
    qxan::data::Frame& inside =
        testkit::addFrame(testkit::addLayer(*item.mutable_movieclip(), symbol, kTimeScale),
                          qxan::data::FRAME_TYPE_STATIC, 0, kTimeScale, kTimeScale);
    testkit::addInstance(inside, qxan::data::INSTANCE_TYPE_IMAGE, "img");
}

// A motion of a handful of linkage clips, one image instance each: a face, an upper body, a weapon,
// the shadow and a clip without an item, which shows the document's own bitmap.
inline std::string humanMotion()
{
    qxan::data::Document document = testkit::flashDocument(kSize, kSize, kTimeScale);
    testkit::addImage(document, "img", "png/plain.png");
    qxan::data::Frame& frame =
        testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "parts", kTimeScale),
                          qxan::data::FRAME_TYPE_STATIC, 0, kTimeScale, kTimeScale);
    addPart(document, frame, "face", "hum.Face_ceo_0001", 8.0f, 8.0f);
    addPart(document, frame, "upper", "hum.Upper_0001", 24.0f, 24.0f);
    addPart(document, frame, "weapon", "hum.Weapon_f_0001", 40.0f, 40.0f);
    addPart(document, frame, "shadow", "hum.Shadow_0001", 8.0f, 40.0f);
    addPart(document, frame, "plain", "", 40.0f, 8.0f);
    return resourcetest::textOf(testkit::serialize(document));
}

inline std::string enemyMotion()
{
    qxan::data::Document document = testkit::flashDocument(kSize, kSize, kTimeScale);
    testkit::addImage(document, "img", "png/plain.png");
    qxan::data::Frame& frame =
        testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "parts", kTimeScale),
                          qxan::data::FRAME_TYPE_STATIC, 0, kTimeScale, kTimeScale);
    addPart(document, frame, "head", "enm.Head_0001", 16.0f, 16.0f);
    return resourcetest::textOf(testkit::serialize(document));
}

// The face's body parts, the upper body's skin and equipment, the neck pieces of the upper item, the
// weapon and the enemy head; some placed by a record, the others plain images.
inline resourcetest::StorageContents partFiles()
{
    resourcetest::StorageContents files;
    files.file("system/motion.tbl", motionTable())
        .file(jqv::MotionTbl::makeFilePath("pc_stand"), humanMotion())
        .file(jqv::MotionTbl::makeFilePath("pc_walk"), humanMotion())
        .file(jqv::MotionTbl::makeFilePath("enm_001_002_003_stb"), enemyMotion())
        .file("motion/png/plain.png", png(4, 4, {200, 200, 200, 255}));
    const std::vector<std::pair<std::string, Rgba>> plain{
        {"avatar/bod_003_m/bod_003_m_hab_0001", {90, 50, 20, 255}},
        {"avatar/bod_003_m/bod_003_m_hsb_0001", {90, 50, 20, 255}},
        {"avatar/bod_003_m/bod_003_m_haf_0001", {120, 70, 30, 255}},
        {"avatar/bod_003_m/bod_003_m_hat_0001", {120, 70, 30, 255}},
        {"avatar/bod_003_m/bod_003_m_hsf_0001", {140, 80, 40, 255}},
        {"avatar/bod_003_m/bod_003_m_htf_0001", {140, 80, 40, 255}},
        {"avatar/bod_002_m/bod_002_m_ebr_0001", {30, 30, 30, 255}},
        {"avatar/bod_002_m/bod_002_m_moc_0001", {200, 40, 40, 255}},
        {"avatar/bod_001_m/bod_001_m_upr_0001", {240, 200, 170, 255}},
        {"avatar/eqp_012_003_001_m/eqp_012_003_001_m_u_nkb_0001", {40, 40, 160, 255}},
        {"avatar/eqp_012_003_001_m/eqp_012_003_001_m_u_nkf_0001", {60, 60, 200, 255}},
        {"avatar/enm_001_002_003/enm_001_002_003_hed_0001", {40, 160, 40, 255}},
    };
    for (const auto& [path, rgba] : plain) {
        files.file(path + ".png", png(6, 6, rgba));
    }
    // Placed by records: the face skin, the eyes, the upper body's equipment and the weapon.
    files.file("avatar/bod_003_m/bod_003_m_fac_0001.json", placement("face.png", -2.0f, 2.0f, 12.0f, 12.0f))
        .file("avatar/bod_003_m/face.png", png(8, 8, {250, 220, 190, 255}))
        .file("avatar/bod_002_m/bod_002_m_eyo_0001.json", placement("eye.png", 0.0f, 0.0f, 4.0f, 4.0f))
        .file("avatar/bod_002_m/eye.png", png(4, 2, {20, 20, 120, 255}))
        .file("avatar/eqp_012_003_001_m/eqp_012_003_001_m_u_upr_0001.json",
              placement("upr.png", 0.0f, 0.0f, 10.0f, 10.0f))
        .file("avatar/eqp_012_003_001_m/upr.png", png(10, 10, {30, 120, 200, 255}))
        .file("avatar/wpn_005/wpn_005_001_000_0001.json", placement("blade.png", -1.0f, 1.0f, 0.0f, 8.0f))
        .file("avatar/wpn_005/blade.png", png(3, 12, {220, 220, 240, 255}));
    return files;
}

// What the upper item hides: the skin of the upper body.
inline std::string upperInfo()
{
    return "{\"hideSkins\":{\"Upper\":[\"Upper\"]},\"hideLayers\":{},\"hideHairs\":[]}";
}

// A male of body 1, hair 3 and eye 2 wearing the upper item 012_003_001 and the weapon 005_001_000.
inline jqv::ShapeInfo dressedShape()
{
    jqv::ShapeInfo shape;
    shape.setShapeInfo(0, kHuman, 0, 0, 0, 1, 3, 3, 2, 2, 1.0f);
    std::vector<jqv::AvatarTrippleID> sites(jqv::ShapeInfo::kSiteCount, jqv::AvatarTrippleID(0));
    sites[2].setID(12, 3, 1);
    sites[9].setID(5, 1, 0);
    shape.assignSites(sites);
    return shape;
}

// Resources, the flash engine, the linkage table and the motion table over the part files.
class AvatarFixture : public resourcetest::ResourceManagerFixture {
protected:
    AvatarFixture() : resourcetest::ResourceManagerFixture(engine::Size(kSize, kSize))
    {
        jqv::flash::Engine::initialize();
        jqv::LinkageTbl::init();
    }

    ~AvatarFixture() override
    {
        m_harness.scene().removeAllChildren();
        m_avatars.clear();
        jqv::utility::ReleaseObjectPool::clear();
        jqv::MotionTbl::terminate();
        jqv::ResourceManager::terminate();
        jqv::flash::Engine::terminate();
        jqv::FlashRenderer::terminate();
        jqv::LinkageTbl::term();
    }

    void start(const resourcetest::StorageContents& files)
    {
        startWith(files);
        jqv::MotionTbl::initialize("./");
    }

    jqv::Avatar& avatar(bool asynchronous = true)
    {
        m_avatars.push_back(jqv::cc_make_shared(jqv::Avatar::create(asynchronous)));
        return *m_avatars.back();
    }

    // Waits for the parts and for the document's own bitmaps of clips without an item, so that no
    // load is left running when the test ends.
    bool settle(const jqv::Avatar& avatar)
    {
        return m_harness.runUntil(
            [&avatar] {
                const jqv::FlashPlayer* pPlayer = avatar.getCurrentPlayer();
                if (avatar.isLoadingAvatar() || !pPlayer) {
                    return !avatar.isLoadingAvatar();
                }
                for (const jqv::FlashImageInstance* pInstance : pPlayer->getImageInstances()) {
                    if (pInstance->getClip()->getResourceClip()->getLinkageId() != 0) {
                        continue;
                    }
                    const auto& sprites = pInstance->getSprites();
                    if (sprites.empty() || !sprites.back()->getTexture()) {
                        return false;
                    }
                }
                return true;
            },
            2000);
    }

    std::vector<std::shared_ptr<jqv::Avatar>> m_avatars;
};

} // namespace avatartest
