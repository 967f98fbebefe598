#include "FieldKindsFixture.h"

#include "character/FaceIconManager.h"
#include "field/avatar/ShapeInfo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using charactertest::FieldKindsFixture;
using jqv::FaceIconManager;
using jqv::ShapeInfo;

ShapeInfo face(int skin)
{
    ShapeInfo shape;
    shape.setShapeInfo(0, 0, skin, 0, 0, 0, 0, 0, 0, 0, 1.0f);
    return shape;
}

class FaceIconManagerTest : public FieldKindsFixture {
protected:
    FaceIconManagerTest() { FaceIconManager::initialize(); }
    ~FaceIconManagerTest() override { FaceIconManager::terminate(); }

    static FaceIconManager& faces() { return *FaceIconManager::getInstance(); }

    // Asks for the face and records the answer's skin colour, -1 without a sprite.
    void ask(int skin)
    {
        FaceIconManager::requestFaceIcon(
            face(skin), [this](const std::shared_ptr<ShapeInfo>& pShape, jqv::Sprite* pFace) {
                m_answers.push_back(pFace != nullptr && pShape ? pShape->getSkinColor().getID() : -1);
            });
    }

    bool served()
    {
        return harness.runUntil([] { return faces().getRequestCount() == 0; }, 2000);
    }

    std::vector<int> cachedSkins() const
    {
        std::vector<int> skins;
        for (const auto& pShape : faces().getCachedShapes()) {
            skins.push_back(pShape->getSkinColor().getID());
        }
        return skins;
    }

    std::vector<int> m_answers;
};

TEST_F(FaceIconManagerTest, RequestsBeforeTheWaitingMotionAreAnsweredAfterItInOrder)
{
    ask(1);
    ask(2);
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
    ask(1);
    harness.step();
    EXPECT_EQ(faces().getRequestCount(), 0u) << "answered in the next standby step, without drawing";
    EXPECT_EQ(m_answers, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(cachedSkins(), (std::vector<int>{2, 1}));
    // Without a callback the request is only removed.
    FaceIconManager::requestFaceIcon(face(2), nullptr);
    harness.step();
    EXPECT_EQ(cachedSkins(), (std::vector<int>{2, 1}));
}

TEST_F(FaceIconManagerTest, TheFiftyFirstFaceDropsTheLeastRecentlyUsed)
{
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
    ask(3);
    FaceIconManager::initialize();
    ASSERT_TRUE(served());
    EXPECT_NE(faces().getAvatar(), nullptr);
    EXPECT_EQ(m_answers, (std::vector<int>{1, 3}));
}

} // namespace
