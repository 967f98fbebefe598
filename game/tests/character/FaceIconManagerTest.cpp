/*
 * Sends face requests to the FaceIconManager singleton and checks the answers, their order and
 * what stays in the cache. A request is queued by a static call and answered through its callback
 * in a later frame, so the tests ask, run the harness until the request count is zero, and then
 * compare what the callbacks recorded. The first fixture uses bare shapes that differ in one
 * number and reads the device's draws to see where an enemy's picture landed. The second dresses
 * its faces from avatar part files, to cover a part whose picture cannot be found. Both end the
 * manager in their destructors, so no running manager is passed on to the next test.
 */
#include "../field_avatar/AvatarFixture.h"
#include "FieldKindsFixture.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "character/FaceIconManager.h"
#include "field_avatar/ShapeInfo.h"

#include "engine/pictures/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using charactertest::FieldKindsFixture;
using jqv::FaceIconManager;
using jqv::ShapeInfo;

// Only the skin differs between these shapes, so the skin number alone tells the answers and cache
// entries apart.
ShapeInfo face(int skin)
{
    ShapeInfo shape;
    shape.setShapeInfo(0, 0, skin, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    return shape;
}

// The motion object is the second argument here; the tests use it to choose an enemy with or
// without a list image.
ShapeInfo enemy(int motionObject)
{
    ShapeInfo shape;
    shape.setShapeInfo(0, motionObject, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    return shape;
}

// A picture of 32 x 40 pixels.
std::string listImage()
{
    DdsFileWriter file = DdsFileWriter::rgba8(32, 40);
    // Four bytes per pixel, 32 * 40 * 4 = 5120 in all, each set to 200.
    file.pixels.assign(32 * 40 * 4, 200);
    const std::vector<std::uint8_t> bytes = file.bytes();
    // Built from a byte range, so zero bytes in the file do not cut the string short.
    return std::string(bytes.begin(), bytes.end());
}

class FaceIconManagerTest : public FieldKindsFixture {
protected:
    FaceIconManagerTest() { FaceIconManager::initialize(); }
    // Runs before the base fixture is torn down, so the manager ends while the harness still
    // exists.
    ~FaceIconManagerTest() override { FaceIconManager::terminate(); }

    // Also called after terminate(): the instance stays reachable and then reports an empty cache.
    static FaceIconManager& faces() { return *FaceIconManager::getInstance(); }

    // Asks for the face and records the answer's skin colour, -1 without a sprite.
    void ask(int skin)
    {
        // The callback captures the fixture, and terminate() leaves waiting requests queued. A
        // test therefore has to run its requests to an answer before it ends.
        FaceIconManager::requestFaceIcon(
            face(skin), [this](const std::shared_ptr<ShapeInfo>& pShape, jqv::Sprite* pFace) {
                m_answers.push_back(pFace != nullptr && pShape ? pShape->getSkinColor().getID() : -1);
            });
    }

    bool served()
    {
        // An empty queue means that every request was answered or removed. The wait is bounded, so
        // callers assert the result instead of hanging.
        return harness.runUntil([] { return faces().getRequestCount() == 0; }, 2000);
    }

    std::vector<int> cachedSkins() const
    {
        std::vector<int> skins;
        // The order is kept as the manager gives it, least recently used first, and the tests
        // compare it exactly.
        for (const auto& pShape : faces().getCachedShapes()) {
            skins.push_back(pShape->getSkinColor().getID());
        }
        return skins;
    }

    // The drawn face's picture and where it lies in the face, empty when no draw fills the face.
    struct Drawn {
        int width = 0;
        int height = 0;
        engine::Rect area;
    };

    // Asks for the enemy's face and records whether it came with its appearance, and its texture
    // (0 without a face); the face is drawn when the frame renders.
    void askEnemy(int motionObject)
    {
        FaceIconManager::requestFaceIcon(
            enemy(motionObject), [this](const std::shared_ptr<ShapeInfo>& pShape, jqv::Sprite* pFace) {
                m_enemyAnswers.push_back(pShape != nullptr);
                // The texture name is kept because drawnInto() uses it to find the draws that had
                // this face as their render target.
                m_enemyFaces.push_back(pFace != nullptr ? pFace->getTexture()->getName() : 0);
            });
    }

    // The last frame's draw of a picture into the face.
    Drawn drawnInto(engine::gfx::TextureId face) const
    {
        Drawn drawn;
        // Goes through all draws of the frame and overwrites the result on each match, so the last
        // matching draw wins.
        for (const auto& draw : harness.device().draws()) {
            const auto* pPicture = harness.device().findTexture(draw.state.texture);
            // A face of 0 stands for no face and must match nothing; without this check, draws
            // whose render target is 0 would count. Draws without a known texture are skipped too.
            if (face == 0 || draw.state.renderTarget != face || pPicture == nullptr) {
                continue;
            }
            drawn.width = pPicture->width;
            drawn.height = pPicture->height;
            // The bounds start inside out, so the first vertex replaces all four and later ones
            // only widen the box.
            float left = 1e9f;
            float bottom = 1e9f;
            float right = -1e9f;
            float top = -1e9f;
            for (const auto& vertex : draw.vertices) {
                // Vertices are stored before the draw's transform, so it is applied here to get
                // their place within the face.
                const engine::Vec2 point = draw.transform.transformPoint(engine::Vec2(vertex.x, vertex.y));
                left = std::min(left, point.x);
                right = std::max(right, point.x);
                bottom = std::min(bottom, point.y);
                top = std::max(top, point.y);
            }
            // Turns the bounds into origin and size: corners 0,0 and 32,40 give Rect(0, 0, 32,
            // 40).
            drawn.area = engine::Rect(left, bottom, right - left, top - bottom);
        }
        return drawn;
    }

    std::vector<int> m_answers;
    std::vector<bool> m_enemyAnswers;
    std::vector<engine::gfx::TextureId> m_enemyFaces;
};

TEST_F(FaceIconManagerTest, RequestsBeforeTheWaitingMotionAreAnsweredAfterItInOrder)
{
    ask(1);
    ask(2);
    // Both requests arrive while the manager is still getting ready, so they have to wait in the
    // queue.
    EXPECT_NE(faces().getState(), FaceIconManager::kStateStandby);
    ASSERT_TRUE(served());
    EXPECT_EQ(m_answers, (std::vector<int>{1, 2}));
    EXPECT_EQ(cachedSkins(), (std::vector<int>{1, 2}));
}

TEST_F(FaceIconManagerTest, ARepeatedFaceComesFromTheCacheAndBecomesTheMostRecentlyUsed)
{
    ask(1);
    ask(2);
    ASSERT_TRUE(served());
    // Face 1 was the older entry. Serving it from the cache moves it to the end, so the order 1, 2
    // becomes 2, 1 and face 2 would be dropped next.
    ask(1);
    harness.step();
    EXPECT_EQ(faces().getRequestCount(), 0u) << "answered in the next standby step, without drawing";
    EXPECT_EQ(m_answers, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(cachedSkins(), (std::vector<int>{2, 1}));
    // Without a callback the request is only removed.
    FaceIconManager::requestFaceIcon(face(2), nullptr);
    // Face 2 keeps its place at the front: a request without a callback does not count as a use,
    // or the order would be 1, 2 again.
    harness.step();
    EXPECT_EQ(cachedSkins(), (std::vector<int>{2, 1}));
}

TEST_F(FaceIconManagerTest, TheFiftyFirstFaceDropsTheLeastRecentlyUsed)
{
    // No face is asked for twice, so the order of use is the order of asking. The 51st pushes out
    // face 1 and leaves 2 to 51.
    for (int skin = 1; skin <= 51; ++skin) {
        ask(skin);
    }
    ASSERT_TRUE(served());
    EXPECT_EQ(faces().getCacheCount(), FaceIconManager::kCacheSize);
    EXPECT_FALSE(faces().isCached(face(1)));
    EXPECT_TRUE(faces().isCached(face(2)));
    EXPECT_TRUE(faces().isCached(face(51)));
}

TEST_F(FaceIconManagerTest, TerminatingEmptiesTheCacheAndTheNextStartMakesANewAvatar)
{
    ask(1);
    ASSERT_TRUE(served());
    FaceIconManager::terminate();
    EXPECT_EQ(faces().getCacheCount(), 0u);
    EXPECT_EQ(faces().getAvatar(), nullptr);
    // Asked while the manager is stopped: the request is kept and answered after the next
    // initialize().
    ask(3);
    FaceIconManager::initialize();
    ASSERT_TRUE(served());
    EXPECT_NE(faces().getAvatar(), nullptr);
    EXPECT_EQ(m_answers, (std::vector<int>{1, 3}));
}

TEST_F(FaceIconManagerTest, AnEnemyShowsItsListImageFromTheFacesLowerLeftCorner)
{
    installPatch(resourcetest::StorageContents().file(charactertest::kEnemyListImagePath, listImage()));
    askEnemy(charactertest::kListedEnemyObject);
    ASSERT_TRUE(served());
    ASSERT_EQ(m_enemyAnswers, (std::vector<bool>{true}));
    // Has to be read before another step, since the device holds the draws of the last frame only
    // and the face was drawn in the frame that answered.
    const Drawn drawn = drawnInto(m_enemyFaces.front());
    EXPECT_EQ(drawn.width, 32);
    EXPECT_EQ(drawn.height, 40);
    // The area has the picture's own size, so the image is placed at the origin without scaling.
    EXPECT_EQ(drawn.area, engine::Rect(0.0f, 0.0f, 32.0f, 40.0f));
    EXPECT_TRUE(faces().isCached(enemy(charactertest::kListedEnemyObject)));

    // Asked again, the face comes from the cache without loading the picture.
    askEnemy(charactertest::kListedEnemyObject);
    harness.step();
    EXPECT_EQ(faces().getRequestCount(), 0u);
    EXPECT_EQ(m_enemyAnswers, (std::vector<bool>{true, true}));
}

TEST_F(FaceIconManagerTest, WhileTheListImageLoadsLaterRequestsWaitAndAnEnemyWithoutOneIsAnsweredEmpty)
{
    installPatch(resourcetest::StorageContents().file(charactertest::kEnemyListImagePath, listImage()));
    // Standby is reached first, so the loading state seen below comes from the enemy's picture and
    // not from the waiting motion.
    ASSERT_TRUE(harness.runUntil([] { return faces().getState() == FaceIconManager::kStateStandby; }, 2000));
    askEnemy(charactertest::kListedEnemyObject);
    ask(1);
    harness.step();
    EXPECT_EQ(faces().getState(), FaceIconManager::kStateLoadingAvatar);
    // The enemy's request stays in the queue while its picture loads, so it is counted together
    // with the one behind it.
    EXPECT_EQ(faces().getRequestCount(), 2u);
    EXPECT_TRUE(m_answers.empty());

    // The picture's arrival ends the wait; the player's face follows.
    ASSERT_TRUE(served());
    EXPECT_EQ(m_enemyAnswers, (std::vector<bool>{true}));
    EXPECT_EQ(m_answers, (std::vector<int>{1}));

    // Without a list image the enemy is answered at once, without appearance or face, and not cached.
    askEnemy(charactertest::kUnlistedEnemyObject);
    harness.step();
    EXPECT_EQ(faces().getRequestCount(), 0u);
    EXPECT_EQ(m_enemyAnswers, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_enemyFaces.back(), 0u);
    EXPECT_FALSE(faces().isCached(enemy(charactertest::kUnlistedEnemyObject)));
}

TEST_F(FaceIconManagerTest, AListImageArrivingAfterTerminateIsIgnoredAndTheRequestWaitsForTheNextStart)
{
    installPatch(resourcetest::StorageContents().file(charactertest::kEnemyListImagePath, listImage()));
    askEnemy(charactertest::kListedEnemyObject);
    // Stops the manager at the moment when the picture has been asked for but the request has no
    // answer yet.
    ASSERT_TRUE(
        harness.runUntil([] { return faces().getState() == FaceIconManager::kStateLoadingAvatar; }, 2000));
    FaceIconManager::terminate();
    // Leaves frames for the picture to arrive. The stopped manager must neither call back nor
    // cache anything, and the request must still be queued.
    harness.step(10);
    EXPECT_TRUE(m_enemyAnswers.empty());
    EXPECT_EQ(faces().getRequestCount(), 1u);
    EXPECT_EQ(faces().getCacheCount(), 0u);

    FaceIconManager::initialize();
    ASSERT_TRUE(served());
    EXPECT_EQ(m_enemyAnswers, (std::vector<bool>{true}));
    EXPECT_EQ(drawnInto(m_enemyFaces.front()).width, 32);
}

// Faces dressed from the avatar's part files, the waiting motion being the human motion of those files.
class DressedFaceIconTest : public avatartest::AvatarFixture {
protected:
    // Ends the manager while the base fixture and its harness are still alive.
    ~DressedFaceIconTest() override { FaceIconManager::terminate(); }

    // The order matters: the waiting motion is added to the files, the files are started, and only
    // then is the manager initialised, so that it finds them. That is why this fixture does not
    // initialise the manager in a constructor.
    void startFaces(resourcetest::StorageContents files)
    {
        files.file(FaceIconManager::kWaitMotionPath, avatartest::humanMotion());
        start(files);
        FaceIconManager::initialize();
    }

    // Asks for the face and records whether it came with a picture.
    void ask(const ShapeInfo& shape)
    {
        FaceIconManager::requestFaceIcon(shape,
                                         [this](const std::shared_ptr<ShapeInfo>&, jqv::Sprite* pFace) {
                                             m_faces.push_back(pFace != nullptr);
                                         });
    }

    bool served()
    {
        return m_harness.runUntil([] { return FaceIconManager::getInstance()->getRequestCount() == 0; },
                                  2000);
    }

    static ShapeInfo unarmed()
    {
        ShapeInfo shape = avatartest::dressedShape();
        // This is a copy of the list, so the change reaches the shape only through assignSites().
        std::vector<jqv::AvatarTrippleID> sites = shape.getSites();
        // Site 9 carries the weapon, so clearing it leaves a shape that does not need the weapon's
        // picture.
        sites[9].setID(0, 0, 0);
        shape.assignSites(sites);
        return shape;
    }

    std::vector<bool> m_faces;
};

TEST_F(DressedFaceIconTest, AFaceWithEveryPartIsDrawnAndCached)
{
    startFaces(avatartest::partFiles());
    ask(avatartest::dressedShape());
    ASSERT_TRUE(served());
    EXPECT_EQ(m_faces, (std::vector<bool>{true}));
    EXPECT_TRUE(FaceIconManager::getInstance()->isCached(avatartest::dressedShape()));
}

TEST_F(DressedFaceIconTest, APartWhosePictureIsMissingEndsItsRequestWithoutAFaceAndTheNextIsAnswered)
{
    resourcetest::StorageContents files = avatartest::partFiles();
    // The weapon's placement record names a picture that is not there.
    files.file("avatar/wpn_005/wpn_005_001_000_0001.json",
               avatartest::placement("gone.png", -1.0f, 1.0f, 0.0f, 8.0f));
    startFaces(files);
    // The two shapes differ only in the weapon. The first fails on the missing picture and must
    // leave the queue, or the second would never be answered.
    ask(avatartest::dressedShape());
    ask(unarmed());
    ASSERT_TRUE(served());
    EXPECT_EQ(m_faces, (std::vector<bool>{false, true}));
    const FaceIconManager& faces = *FaceIconManager::getInstance();
    EXPECT_FALSE(faces.isCached(avatartest::dressedShape())) << "asked again, the face is tried again";
    EXPECT_TRUE(faces.isCached(unarmed()));
}

} // namespace
