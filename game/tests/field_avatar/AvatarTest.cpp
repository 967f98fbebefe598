/*
 * Drives whole avatars from a shape and a motion name to the images drawn on each clip. Playing a
 * motion creates its player, reads the info files that hide parts, then asks for the layer sprites
 * of every clip and reports once when they have ended. Most tests set the shape and the callback
 * first, play, and settle the harness before looking at the result. Others cover failed parts, an
 * avatar released while it loads, redressing, enemy scale and refused motions, and the last
 * compares rendered pixels.
 */
#include "AvatarFixture.h"

#include "field_avatar/AvatarPartsScaleInfoTable.h"
#include "field_avatar/AvatarSprite.h"
#include "flash/node/FlashImageInstance.h"
#include "flash/node/FlashMovieClip.h"
#include "flash/player/FlashPlayer.h"
#include "resource/ListPath.h"
#include "resource/resources/TextureResource.h"

#include "engine/testing/GoldenImage.h"
#include "testing/files/SourcePath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

namespace {

using avatartest::AvatarFixture;
using jqv::Avatar;
using jqv::FlashImageInstance;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

using Dress = std::vector<std::pair<int, std::string>>;

std::string itemNameOf(const FlashImageInstance& instance)
{
    const jqv::FlashMovieClip* pClip = instance.getClip();
    // A missing clip or resource counts as linkage id 0, which is also the id of a clip without an
    // item, so both end under the empty name.
    const int uid = pClip && pClip->getResourceClip() ? pClip->getResourceClip()->getLinkageId() : 0;
    const jqv::LinkageTbl::ItemObject* pItem = jqv::LinkageTbl::getItemFromUID(static_cast<unsigned>(uid));
    return pItem ? pItem->name : std::string();
}

// Per linkage item (the empty name for a clip without one), the layers drawn and their images.
std::map<std::string, Dress> dressOf(const jqv::FlashPlayer& player)
{
    std::map<std::string, Dress> dress;
    for (const FlashImageInstance* pInstance : player.getImageInstances()) {
        // Indexing creates the entry even when the instance has no sprites, so a clip that draws
        // nothing is found with an empty list and `at` does not throw for it.
        Dress& layers = dress[itemNameOf(*pInstance)];
        for (const auto& pSprite : pInstance->getSprites()) {
            // A sprite whose texture is not there is listed with an empty name, which keeps it
            // visible in a comparison.
            layers.emplace_back(pSprite->getOrder(),
                                pSprite->getTexture() ? pSprite->getTexture()->getName() : "");
        }
    }
    return dress;
}

// The first number is the drawing order within the clip, and its gaps are layers this shape does
// not fill. Layers 3 and 16 come from the upper item although they are drawn on the face clip, and
// layers 6 and 11 show images named by placement records.
const Dress kFace{{0, "avatar/bod_003_m/bod_003_m_hab_0001.png"},
                  {2, "avatar/bod_003_m/bod_003_m_hsb_0001.png"},
                  {3, "avatar/eqp_012_003_001_m/eqp_012_003_001_m_u_nkb_0001.png"},
                  {6, "avatar/bod_003_m/face.png"},
                  {7, "avatar/bod_003_m/bod_003_m_haf_0001.png"},
                  {9, "avatar/bod_003_m/bod_003_m_hat_0001.png"},
                  {10, "avatar/bod_002_m/bod_002_m_ebr_0001.png"},
                  {11, "avatar/bod_002_m/eye.png"},
                  {12, "avatar/bod_002_m/bod_002_m_moc_0001.png"},
                  {16, "avatar/eqp_012_003_001_m/eqp_012_003_001_m_u_nkf_0001.png"},
                  {17, "avatar/bod_003_m/bod_003_m_hsf_0001.png"},
                  {18, "avatar/bod_003_m/bod_003_m_htf_0001.png"}};
const Dress kWeapon{{0, "avatar/wpn_005/blade.png"}};
const std::string kUpperInfo = "avatar/eqp_012_003_001_m/eqp_012_003_001_m.info";

class AvatarTest : public AvatarFixture {
protected:
    // Plays the human motion dressed in the fixture's shape and waits until every part has loaded.
    Avatar& dressed(int& finished)
    {
        Avatar& shown = avatar();
        shown.getShapeInfo() = avatartest::dressedShape();
        // Set before playing because loading can finish inside playMotion when nothing has to be
        // waited for. The counter is held by reference and must outlive the last report.
        shown.setLoadingFinishedCallback([&finished](const Avatar&) { ++finished; });
        EXPECT_TRUE(shown.playMotion("pc_stand"));
        // The clip without an item loads the document's bitmap on the player's own.
        EXPECT_TRUE(settle(shown));
        return shown;
    }
};

TEST_F(AvatarTest, AShapeDressedForAMotionAsksForTheLayersOfEachClipThenReportsLoadingFinished)
{
    start(avatartest::partFiles());
    int finished = 0;
    Avatar& shown = dressed(finished);

    EXPECT_EQ(finished, 1);
    const std::map<std::string, Dress> dress = dressOf(*shown.getCurrentPlayer());
    EXPECT_EQ(dress.at("hum.Face_ceo"), kFace);
    // No ".info" file hides the skin, so the body layer stays under the equipment.
    EXPECT_THAT(dress.at("hum.Upper"), ElementsAre(Pair(0, "avatar/bod_001_m/bod_001_m_upr_0001.png"),
                                                   Pair(1, "avatar/eqp_012_003_001_m/upr.png")));
    EXPECT_EQ(dress.at("hum.Weapon_f"), kWeapon);
    // The shadow clip has a linkage item but draws no layer, and unlike the clip without an item
    // it does not fall back to the document's bitmap.
    EXPECT_THAT(dress.at("hum.Shadow"), IsEmpty());
    EXPECT_THAT(dress.at(""), ElementsAre(Pair(0, "motion/png/plain.png")));
    EXPECT_EQ(shown.getCurrentMotionName(), "pc_stand");
    EXPECT_FALSE(shown.isLoadingAvatar());
}

TEST_F(AvatarTest, AnInfoFileOfTheUpperItemHidesTheUpperSkin)
{
    start(avatartest::partFiles().file(kUpperInfo, avatartest::upperInfo()));
    int finished = 0;
    Avatar& shown = dressed(finished);

    EXPECT_EQ(finished, 1);
    const std::map<std::string, Dress> dress = dressOf(*shown.getCurrentPlayer());
    // Layer 0, the body's own skin, is gone, while the equipment keeps its order of 1 and does not
    // move down.
    EXPECT_THAT(dress.at("hum.Upper"), ElementsAre(Pair(1, "avatar/eqp_012_003_001_m/upr.png")));
    EXPECT_EQ(dress.at("hum.Face_ceo"), kFace);
}

TEST_F(AvatarTest, PlacementRecordsSetTheAnchorAndAZeroSizePlacesAtTheCorner)
{
    start(avatartest::partFiles());
    int finished = 0;
    const std::map<std::string, Dress> dress = dressOf(*dressed(finished).getCurrentPlayer());
    // `dressed` appended its avatar to the fixture's list, so the last entry is the one just
    // dressed.
    const jqv::FlashPlayer& player = *m_avatars.back()->getCurrentPlayer();
    for (const FlashImageInstance* pInstance : player.getImageInstances()) {
        for (const auto& pSprite : pInstance->getSprites()) {
            const std::string name = pSprite->getTexture()->getName();
            const Eigen::Vector2f anchor = pSprite->getAnchorPoint();
            if (name == "avatar/bod_003_m/face.png") {
                // (−offset.x / width, offset.y / height + 1) of the record.
                EXPECT_FLOAT_EQ(anchor.x(), 2.0f / 12.0f);
                // The face record has offset (-2, 2) and size 12 by 12, which gives 2 / 12, about
                // 0.167, across and 2 / 12 + 1, about 1.167, up.
                EXPECT_FLOAT_EQ(anchor.y(), 2.0f / 12.0f + 1.0f);
            } else if (name == "avatar/wpn_005/blade.png" ||
                       name == "avatar/bod_003_m/bod_003_m_hab_0001.png") {
                // The blade's record has a width of 0, which cannot divide its offset of -1, so it
                // gets the same anchor as an image that has no record at all.
                EXPECT_FLOAT_EQ(anchor.x(), 0.0f) << name;
                EXPECT_FLOAT_EQ(anchor.y(), 1.0f) << name;
            }
        }
    }
}

TEST_F(AvatarTest, InSynchronousModeWithTheInfoCachedLoadingFinishesDuringPlay)
{
    start(avatartest::partFiles().file(kUpperInfo, avatartest::upperInfo()));
    int asyncFinished = 0;
    // This avatar is dressed to bring the info file into the cache, so that the synchronous one
    // below has nothing to wait for.
    dressed(asyncFinished);

    Avatar& direct = avatar(false);
    direct.getShapeInfo() = avatartest::dressedShape();
    int finished = 0;
    direct.setLoadingFinishedCallback([&finished](const Avatar&) { ++finished; });
    ASSERT_TRUE(direct.playMotion("pc_stand"));

    // Checked before any harness step, so the report must have come from within playMotion.
    EXPECT_EQ(finished, 1);
    const std::map<std::string, Dress> dress = dressOf(*direct.getCurrentPlayer());
    // Synchronously the image is always the part's own ".png": the upper equipment, the face skin and
    // the eyes have only a record beside an image of another name.
    EXPECT_THAT(dress.at("hum.Upper"), IsEmpty());
    // The face skin and the eyes drop out, leaving 10 of the 12 layers. The weapon below is lost
    // for the same reason, as its record names blade.png.
    EXPECT_EQ(dress.at("hum.Face_ceo").size(), kFace.size() - 2);
    EXPECT_EQ(dress.at("hum.Weapon_f"), Dress{});
    // The document's own bitmap may still be loading after the parts have finished, so the test
    // waits for it before it ends.
    EXPECT_TRUE(settle(direct));
}

TEST_F(AvatarTest, ASuffixLeavingTheTreeIsRefusedByTheStoragesAndLoadingStillFinishes)
{
    // The first ".." fuses with the name before it into "bod_001_m_fac_..", and the other three
    // climb over that, "bod_001_m" and "avatar". Resolved as text, the path is therefore x.png at
    // the root of the storage.
    const std::string escape = "../../../../x";
    qxan::data::Document document = testkit::flashDocument(avatartest::kSize, avatartest::kSize, 30);
    testkit::addImage(document, "img", "png/plain.png");
    qxan::data::Frame& frame = testkit::addFrame(testkit::addLayer(*document.mutable_movieclip(), "p", 30),
                                                 qxan::data::FRAME_TYPE_STATIC, 0, 30, 30);
    // What follows the underscore in a linkage name is carried unchanged into the file path, so a
    // motion document can put any text there.
    avatartest::addPart(document, frame, "face", "hum.Face_" + escape, 0.0f, 0.0f);
    start(
        avatartest::partFiles()
            .file(jqv::MotionTbl::makeFilePath("pc_walk"), resourcetest::textOf(testkit::serialize(document)))
            .file("x.png", avatartest::png(2, 2, {255, 0, 0, 255})));
    const std::string path = "avatar/bod_001_m/bod_001_m_fac_" + escape;
    // Builds the path that dressing would ask for, to show that it is the storage's check and not
    // the path builder that stops it. x.png was added above, so the refusal is not due to a
    // missing file.
    ASSERT_EQ(jqv::AvatarDecorator::getFilePath(static_cast<jqv::PCID>(0), static_cast<jqv::PSID>(11),
                                                static_cast<jqv::PBID>(14), "m", escape, 1, 0, 0),
              path);
    EXPECT_FALSE(jqv::resource::IsSafeListPath(path + ".png"));
    EXPECT_FALSE(jqv::ResourceManager::isExist<jqv::TextureResource>(path + ".png"));

    Avatar& shown = avatar();
    shown.getShapeInfo() = avatartest::dressedShape();
    int finished = 0;
    shown.setLoadingFinishedCallback([&finished](const Avatar&) { ++finished; });
    ASSERT_TRUE(shown.playMotion("pc_walk"));
    ASSERT_TRUE(settle(shown));

    // A refused path is treated as a part without files, so it adds no sprite and does not hold up
    // the report.
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(dressOf(*shown.getCurrentPlayer()).at("hum.Face"), IsEmpty());
}

TEST_F(AvatarTest, APartWhosePictureIsMissingFinishesAsFailedUntilTheNextDressing)
{
    // The weapon's placement record names a picture that is not there.
    start(avatartest::partFiles().file("avatar/wpn_005/wpn_005_001_000_0001.json",
                                       avatartest::placement("gone.png", -1.0f, 1.0f, 0.0f, 8.0f)));
    int finished = 0;
    Avatar& shown = dressed(finished);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(shown.isLoadingAvatar());
    // The report comes whether or not a part failed, so this flag is what tells the two apart.
    EXPECT_TRUE(shown.hasFailedParts());

    // Unarmed, no part has a picture to miss; a part without any files is none the item draws.
    std::vector<jqv::AvatarTrippleID> sites = shown.getShapeInfo().getSites();
    // Clears the weapon site, whose record is the one naming the missing picture.
    sites[9].setID(0, 0, 0);
    shown.getShapeInfo().assignSites(sites);
    // Marks the motions already held as needing to be dressed again, so that playing this one asks
    // for its parts anew and the failure is forgotten.
    shown.updateAvatarDirtyInAllMotion();
    ASSERT_TRUE(shown.playMotion("pc_stand"));
    ASSERT_TRUE(settle(shown));
    EXPECT_FALSE(shown.hasFailedParts());
}

// Where an avatar's owner lets it go while its dressing still loads, and how those loads end.
struct LetGoCase {
    const char* name;
    // True lets go while entries of the info table are pending; false waits until those are
    // answered and the part images are loading.
    bool whileRecordsLoad;
    // True ends the resource manager, so loads under way are discarded; false lets them arrive
    // after the avatar has gone.
    bool loadsDropped;
};

class AvatarLetGoTest : public AvatarTest, public ::testing::WithParamInterface<LetGoCase> {};

TEST_P(AvatarLetGoTest, TheAvatarItsPlayerAndItsPartSpritesAreFreed)
{
    const LetGoCase& c = GetParam();
    start(avatartest::partFiles().file(kUpperInfo, avatartest::upperInfo()));
    Avatar& shown = avatar();
    shown.getShapeInfo() = avatartest::dressedShape();
    ASSERT_TRUE(shown.playMotion("pc_stand"));
    // Steps until the avatar is in exactly the stage the case asks for, since letting go too early
    // or too late would test another one.
    const bool reached = m_harness.runUntil(
        [&shown, &c] {
            const bool recordsLoad = shown.getAvatarInfoTable().getPendingCount() > 0;
            return shown.getCurrentPlayer() && shown.isLoadingAvatar() && recordsLoad == c.whileRecordsLoad;
        },
        2000);
    ASSERT_TRUE(reached);
    // Weak pointers, because owning ones would keep alive the very sprites whose release is being
    // checked.
    std::vector<std::weak_ptr<jqv::FlashSprite>> sprites;
    for (const FlashImageInstance* pInstance : shown.getCurrentPlayer()->getImageInstances()) {
        sprites.insert(sprites.end(), pInstance->getSprites().begin(), pInstance->getSprites().end());
    }
    // In the two record cases the list is empty, so there the check below rests on the player
    // count alone.
    ASSERT_EQ(sprites.empty(), c.whileRecordsLoad) << "the parts are asked for once the records are read";

    // Releases the fixture's owning pointer; `shown` refers to the avatar it held and must not be
    // used from here on.
    m_avatars.clear();
    if (c.loadsDropped) {
        jqv::ResourceManager::terminate();
    }
    const auto freed = [&sprites] {
        return jqv::flash::Engine::getPlayerCount() == 0 &&
               std::all_of(sprites.begin(), sprites.end(),
                           [](const std::weak_ptr<jqv::FlashSprite>& pSprite) { return pSprite.expired(); });
    };
    // The harness keeps stepping so that answers still on their way are delivered. A completion
    // that owned the sprite or the player for good would keep this from coming true.
    EXPECT_TRUE(m_harness.runUntil(freed, 2000));
}

INSTANTIATE_TEST_SUITE_P(LetGo, AvatarLetGoTest,
                         ::testing::Values(LetGoCase{"RecordsDropped", true, true},
                                           LetGoCase{"RecordsAnswered", true, false},
                                           LetGoCase{"PartsDropped", false, true},
                                           LetGoCase{"PartsAnswered", false, false}),
                         [](const ::testing::TestParamInfo<LetGoCase>& info) { return info.param.name; });

TEST_F(AvatarTest, PlayingAgainRestartsAndOnlyAChangedShapeRedressesEachMotionOnce)
{
    start(avatartest::partFiles());
    int finished = 0;
    Avatar& shown = dressed(finished);
    ASSERT_TRUE(shown.playMotion("pc_walk"));
    ASSERT_TRUE(settle(shown));
    jqv::FlashPlayer* pStand = shown.getMotion("pc_stand");
    jqv::FlashPlayer* pWalk = shown.getMotion("pc_walk");
    ASSERT_NE(pStand, nullptr);
    EXPECT_FALSE(pStand->isVisible());
    EXPECT_TRUE(pWalk->isVisible());
    // Moves the motion off its start, since a restart could not be told from no change at time
    // zero.
    m_harness.step(10);
    ASSERT_GT(pWalk->getSeekTime(), 0.0f);

    ASSERT_TRUE(shown.playMotion("pc_walk"));
    EXPECT_FLOAT_EQ(pWalk->getSeekTime(), 0.0f);
    EXPECT_EQ(shown.getMotion("pc_walk"), pWalk);
    // The shape is the one already applied, so there is nothing to redo and the call returns
    // false.
    EXPECT_FALSE(shown.applyAvatar());

    // Changes the last number of the weapon from 0 to 1, which is enough for the shape to count as
    // changed.
    shown.getShapeInfo().getSites()[9].setID(5, 1, 1);
    ASSERT_TRUE(shown.applyAvatar());
    // Applying dresses the motion being played and marks the other as dirty; that one is dressed
    // when it is next played, on the player it already has.
    EXPECT_FALSE(shown.getMotionInfo("pc_walk")->dirty);
    EXPECT_TRUE(shown.getMotionInfo("pc_stand")->dirty);
    ASSERT_TRUE(shown.playMotion("pc_stand"));
    EXPECT_FALSE(shown.getMotionInfo("pc_stand")->dirty);
    EXPECT_EQ(shown.getMotion("pc_stand"), pStand);
}

TEST_F(AvatarTest, AnEnemyPlaysAtItsPartScaleAndItsImagesKeepTheirSize)
{
    struct Case {
        std::string scaleFile;
        float scale;
    };
    // The second file has no entry for this enemy, so the scale falls back to 1.
    const std::vector<Case> cases{
        {"{\"enm_001_002_003\":{\"scale\":1.5},\"end\":{}}", 1.5f},
        {"{\"enm_009_009_009\":{\"scale\":2.0},\"end\":{}}", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaleFile);
        // Ends the manager of the previous round so that this one starts on storage holding its
        // own scale file.
        jqv::ResourceManager::terminate();
        start(avatartest::partFiles().file("avatar/scale.json", c.scaleFile));
        ASSERT_TRUE(jqv::AvatarPartsScaleInfoTable::initialize("avatar/scale.json"));
        Avatar& shown = avatar();
        shown.getShapeInfo().setEnemyShape(avatartest::kEnemy);
        ASSERT_TRUE(shown.playMotion("enm_001_002_003_stb"));
        ASSERT_TRUE(settle(shown));

        const jqv::FlashPlayer& player = *shown.getCurrentPlayer();
        EXPECT_FLOAT_EQ(player.getScale(), c.scale);
        ASSERT_EQ(player.getImageInstances().size(), 1u);
        const FlashImageInstance& head = *player.getImageInstances().front();
        // The instance is scaled by the inverse, 1 / 1.5 or about 0.667 in the first case, which
        // cancels the player's scale: the parts move apart but their images stay the same size.
        EXPECT_FLOAT_EQ(head.getScale().x(), 1.0f / c.scale);
        EXPECT_FLOAT_EQ(head.getScale().y(), 1.0f / c.scale);
        EXPECT_THAT(dressOf(player).at("enm.Head"),
                    ElementsAre(Pair(0, "avatar/enm_001_002_003/enm_001_002_003_hed_0001.png")));
        // The scale table is static and the fixture does not end it, so it would otherwise carry
        // over into the next round or test.
        jqv::AvatarPartsScaleInfoTable::terminate();
    }
}

TEST_F(AvatarTest, LookAndTimeWithAndWithoutAMotion)
{
    start(avatartest::partFiles());
    Avatar& shown = avatar();
    EXPECT_FALSE(shown.playMotion("pc_missing"));
    EXPECT_FLOAT_EQ(shown.getDurationBySecond(), 0.0f);
    EXPECT_EQ(shown.getCurrentMotionName(), "");
    EXPECT_EQ(shown.getMotionInfo(""), nullptr);
    shown.setOpacity(0.5f);
    // Half of 255 is 127.5, and the fraction is dropped.
    EXPECT_EQ(shown.getOpacity(), 127);
    shown.setOpacity(std::uint8_t{51});
    EXPECT_EQ(shown.getOpacity(), 51);
    shown.setColor(engine::Color3B(10, 20, 30));
    EXPECT_EQ(shown.getColor(), engine::Color3B(10, 20, 30));

    ASSERT_TRUE(shown.playMotion("pc_stand"));
    ASSERT_TRUE(settle(shown));
    // The motion has 30 frames at 30 per second, hence one second.
    EXPECT_FLOAT_EQ(shown.getDurationBySecond(), 1.0f);
    // Set before there was a player, the opacity is kept by the avatar and handed to the one
    // created later.
    EXPECT_EQ(shown.getCurrentPlayer()->getOpacity(), 51);
    EXPECT_EQ(shown.getContentSize().width, avatartest::kSize);
    shown.setPivot(engine::Vec2(3.0f, -4.0f));
    shown.setEnabledPivot(true);
    // The pivot is added to the middle of the 64 by 64 document: 32 + 3 = 35 across and 32 - 4 =
    // 28 up.
    EXPECT_FLOAT_EQ(shown.getCurrentPlayer()->getPosition().x, avatartest::kSize / 2.0f + 3.0f);
    EXPECT_FLOAT_EQ(shown.getCurrentPlayer()->getPosition().y, avatartest::kSize / 2.0f - 4.0f);
    shown.stopMotion();
    EXPECT_EQ(shown.getCurrentPlayer(), nullptr);
    shown.clearMotion();
    EXPECT_FALSE(shown.hasMotion("pc_stand"));
}

TEST_F(AvatarTest, AMotionTheLoaderRefusesIsNotPlayedAndTheMotionPlayingGoesOn)
{
    resourcetest::StorageContents files = avatartest::partFiles();
    const auto documents = testkit::refusedDocuments();
    for (std::size_t i = 0; i < documents.size(); ++i) {
        // Each refused document gets its own motion name, and its description is used below to say
        // which one failed.
        files.file(jqv::MotionTbl::makeFilePath("pc_refused" + std::to_string(i)),
                   resourcetest::textOf(documents[i].second));
    }
    start(files);
    Avatar& shown = avatar();
    ASSERT_TRUE(shown.playMotion("pc_stand"));
    ASSERT_TRUE(settle(shown));
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const std::string motion = "pc_refused" + std::to_string(i);
        EXPECT_FALSE(shown.playMotion(motion)) << documents[i].first;
        EXPECT_FALSE(shown.hasMotion(motion)) << documents[i].first;
        EXPECT_TRUE(m_log.contains("Refused flash resource " + jqv::MotionTbl::makeFilePath(motion)))
            << documents[i].first;
        // The new motion must be accepted before the old one is hidden, or a refusal would leave
        // the avatar with nothing showing.
        EXPECT_EQ(shown.getCurrentMotionName(), "pc_stand") << documents[i].first;
        EXPECT_TRUE(shown.getCurrentPlayer()->isVisible()) << documents[i].first;
    }
}

TEST(AvatarPathTest, PathsAndInfoNames)
{
    EXPECT_EQ(Avatar::getResourcePath("bod_001_m", "bod_001_m_fac_0001"),
              "avatar/bod_001_m/bod_001_m_fac_0001");
    EXPECT_EQ(Avatar::bindPaths("/", {"a", "b", "c"}), "a/b/c");
    // An empty list gives an empty string, without a separator.
    EXPECT_EQ(Avatar::bindPaths("/", {}), "");
}

TEST_F(AvatarTest, TheInfoNameOfASiteFollowsItsItemAndTheSex)
{
    start(avatartest::partFiles());
    Avatar& shown = avatar();
    jqv::ShapeInfo shape = avatartest::dressedShape();
    // Repeats the fixture's values with a first argument of 1 instead of 0, which turns the suffix
    // from "_m" to "_f"; the sites assigned earlier are kept.
    shape.setShapeInfo(1, avatartest::kHuman, 0, 0, 0, 1, 3, 3, 2, 2, 1.0f);
    shown.getShapeInfo() = shape;
    EXPECT_EQ(shown.generateAvatarInfoName(jqv::PSID{2}), "eqp_012_003_001_f");
    // Site 5 holds 0 in this shape and has no info file to ask for, hence the empty name.
    EXPECT_EQ(shown.generateAvatarInfoName(jqv::PSID{5}), "");
    // A site beyond the list reads as the empty site, which is asked for like any other.
    EXPECT_EQ(shown.generateAvatarInfoName(jqv::PSID{16}), "eqp_999_999_999_f");
}

TEST_F(AvatarTest, TheDressedAvatarOnTheSoftwareDevice)
{
    engine::gfx::SoftwareDevice& pixels = m_harness.usePixels();
    start(avatartest::partFiles().file(kUpperInfo, avatartest::upperInfo()));
    int finished = 0;
    Avatar& shown = dressed(finished);
    // Puts the avatar at (32, 32), the middle of the 64 by 64 picture.
    shown.setPosition(engine::Vec2(avatartest::kSize / 2.0f, avatartest::kSize / 2.0f));
    m_harness.scene().addChild(&shown);
    // Stops the motion before the step that draws, so the picture does not depend on how far time
    // has run.
    shown.pauseMotion();
    m_harness.step();

    EXPECT_TRUE(
        engine::testing::matchesGolden(pixels, testkit::sourcePath(VARDEL_GOLDEN_DIR "/dressed_avatar.png")));
}

} // namespace
