/*
 * Follows a part's sprite from its path to its texture, by way of an optional placement record
 * that names the image. The asynchronous route returns the sprite at once and reports through a
 * completion, which the fixture records; the synchronous one returns a finished sprite or null.
 * The tests separate a part that has no files, which gives no sprite and no completion, from one
 * whose image fails, which gives a sprite and a completion without a resource.
 */
#include "../flash/FlashPlayerFixture.h"
#include "AvatarFixture.h"

#include "field_avatar/AvatarSprite.h"
#include "resource/resources/AvatarImageInfoResource.h"
#include "resource/resources/TextureResource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using jqv::AvatarSprite;
using jqv::Resource;

struct Outcome {
    int calls = 0;
    // Null both before a completion and after a failed one, so `calls` has to be read with it.
    std::shared_ptr<Resource> pResource;
};

class AvatarSpriteTest : public avatartest::AvatarFixture {
protected:
    AvatarSpriteTest()
    {
        start(avatartest::partFiles()
                  .file("avatar/p/missing_image.json", avatartest::placement("gone.png", 0, 0, 4, 4))
                  .file("avatar/p/broken.json", avatartest::placement("broken.png", 0, 0, 4, 4))
                  .file("avatar/p/broken.png", "not a picture"));
    }

    AvatarSprite::Completion recorder()
    {
        // The completion captures the fixture, so it must not run after the test object is gone.
        return [this](const std::shared_ptr<jqv::FlashSprite>&, const std::shared_ptr<Resource>& pResource) {
            ++m_outcome.calls;
            m_outcome.pResource = pResource;
        };
    }

    bool finished()
    {
        return m_harness.runUntil([this] { return m_outcome.calls > 0; }, 2000);
    }

    Outcome m_outcome;
};

TEST_F(AvatarSpriteTest, APartWithNeitherRecordNorImageGivesNoSprite)
{
    // Null means no completion will follow, so a caller counting loads must not count this part.
    EXPECT_EQ(AvatarSprite::createWithTrimmingAsync(nullptr, "avatar/p/none", recorder()), nullptr);
    EXPECT_EQ(AvatarSprite::createWithTrimming(nullptr, "avatar/p/none"), nullptr);
    EXPECT_EQ(AvatarSprite::createWithTrimmingAsync(nullptr, "", recorder()), nullptr);
    EXPECT_TRUE(m_log.contains("Assert failed: Invalid filename for sprite"));
    EXPECT_EQ(m_outcome.calls, 0);
}

TEST_F(AvatarSpriteTest, ARecordNamingNoImageEndsWithoutATexture)
{
    std::shared_ptr<AvatarSprite> pSprite =
        AvatarSprite::createWithTrimmingAsync(nullptr, "avatar/p/missing_image", recorder());
    ASSERT_NE(pSprite, nullptr);
    ASSERT_TRUE(finished());
    EXPECT_EQ(m_outcome.calls, 1);
    EXPECT_EQ(m_outcome.pResource, nullptr);
    EXPECT_EQ(pSprite->getTexture(), nullptr);
    // The record itself loaded, so its information stays on the sprite although the image it names
    // does not exist.
    ASSERT_NE(pSprite->getImageInfo(), nullptr);
    EXPECT_TRUE(m_log.contains(
        "[ERROR AVATAR] Failed to load image. name:gone.png (in avatar/p/missing_image.json)"));
}

TEST_F(AvatarSpriteTest, AnImageThatFailsToLoadHidesTheSprite)
{
    // The storage listed the file in the constructor; deleting it now lets the lookup succeed and
    // the read fail.
    ASSERT_EQ(std::remove((m_files.path() + "/package/avatar/p/broken.png").c_str()), 0);
    std::shared_ptr<AvatarSprite> pSprite =
        AvatarSprite::createWithTrimmingAsync(nullptr, "avatar/p/broken", recorder());
    ASSERT_NE(pSprite, nullptr);
    ASSERT_TRUE(finished());
    EXPECT_EQ(m_outcome.pResource, nullptr);
    EXPECT_FALSE(pSprite->isVisible());
    EXPECT_EQ(pSprite->getTexture(), nullptr);
}

TEST_F(AvatarSpriteTest, ACompletionForAnotherPathIsStale)
{
    const std::string part = "avatar/bod_003_m/bod_003_m_fac_0001";
    std::shared_ptr<AvatarSprite> pSprite = AvatarSprite::createWithTrimmingAsync(nullptr, part, recorder());
    ASSERT_NE(pSprite, nullptr);
    auto pOther = std::make_shared<jqv::AvatarImageInfoResource>(jqv::StorageType::Package,
                                                                 "avatar/other.json", "avatar/other.json");
    // Neither resource has the path this sprite is waiting for, so both calls must leave it
    // untouched and the real load still pending.
    AvatarSprite::onLoadAvatarImageInfo(pSprite, pOther);
    AvatarSprite::onLoadAvatarImage(pSprite,
                                    flashtest::solidTexture(2, 2, {1, 2, 3, 255}, "avatar/other.png"));
    EXPECT_EQ(m_outcome.calls, 0);
    EXPECT_EQ(pSprite->getImageInfo(), nullptr);

    ASSERT_TRUE(finished());
    EXPECT_EQ(m_outcome.calls, 1);
    ASSERT_NE(m_outcome.pResource, nullptr);
    // The texture is the image named in the record, not one named after the part.
    EXPECT_EQ(m_outcome.pResource->getName(), "avatar/bod_003_m/face.png");
    EXPECT_TRUE(pSprite->isVisible());
}

TEST_F(AvatarSpriteTest, SynchronouslyTheRecordOnlyPlacesThePartsOwnImage)
{
    std::shared_ptr<AvatarSprite> pPlain =
        AvatarSprite::createWithTrimming(nullptr, "avatar/bod_003_m/bod_003_m_hab_0001");
    ASSERT_NE(pPlain, nullptr);
    EXPECT_EQ(pPlain->getTexture()->getName(), "avatar/bod_003_m/bod_003_m_hab_0001.png");
    EXPECT_EQ(pPlain->getAnchorPoint(), Eigen::Vector2f(0.0f, 1.0f));
    // The record names face.png, but this route looks for bod_003_m_fac_0001.png, which does not
    // exist, so there is no sprite.
    EXPECT_EQ(AvatarSprite::createWithTrimming(nullptr, "avatar/bod_003_m/bod_003_m_fac_0001"), nullptr);
}

} // namespace
