/*
 * Checks how a sprite sheet resource gets its texture. The sheet loads through ResourceManager and
 * offers its frames at once, without a texture; loadTexture or loadTextureBlockWait then fetches
 * the image and sets it on those frames. The tests cover overlapping requests, a second texture
 * after the cache was emptied, a missing texture file and a sheet that is gone before its texture
 * arrives. Asynchronous results need the harness to run, so such tests step it until a condition
 * holds.
 */
#include "../ResourceManagerFixture.h"
#include "../SpriteSheetFile.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "resource/resources/SpriteSheetResource.h"
#include "resource/resources/TextureResource.h"

namespace {

using namespace jqv;
using resourcetest::StorageContents;

std::string sheet(const std::string& texture, const std::vector<std::string>& frames)
{
    return spriteSheetFile(texture, frames);
}

std::string textureFile()
{
    DdsFileWriter file = DdsFileWriter::rgba8(4, 1);
    file.pixels = countingBytes(16);
    const std::vector<std::uint8_t> bytes = file.bytes();
    // Built from a range, not from a C string, so the zero bytes in the DDS data do not cut the
    // file short.
    return std::string(bytes.begin(), bytes.end());
}

class SpriteSheetResourceTest : public resourcetest::ResourceManagerFixture {
protected:
    std::shared_ptr<SpriteSheetResource> loadSheet(const std::string& path)
    {
        return ResourceManager::loadBlockWait<SpriteSheetResource>(path);
    }
};

TEST_F(SpriteSheetResourceTest, FramesExistBeforeTheTextureAndShowItAfterABlockingLoad)
{
    startWith(StorageContents()
                  .file("gui/common.bss", sheet("common.dds", {"icon.png", "frame.png"}))
                  .file("gui/common.dds", textureFile()));
    const auto common = loadSheet("gui/common.bss");
    ASSERT_TRUE(common);
    EXPECT_EQ(common->getType(), 10);
    // The sheet names just "common.dds"; the folder comes from the path of the sheet itself.
    EXPECT_EQ(common->getTexturePath(), "gui/common.dds");
    engine::SpriteFrame* icon = common->getSpriteFrame("icon.png");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getTexture(), nullptr);
    EXPECT_EQ(common->getSpriteFrame("frame.png")->getRect().origin.x, 2.0f);
    EXPECT_EQ(common->getSpriteFrame("missing.png"), nullptr);
    EXPECT_FALSE(common->isTextureApplied());

    common->loadTextureBlockWait();
    EXPECT_TRUE(common->isTextureApplied());
    const auto texture = std::dynamic_pointer_cast<TextureResource>(common->getTextureResource());
    ASSERT_TRUE(texture);
    // The pointer fetched before the load now shows the texture, so the existing frames are
    // updated in place and callers may keep them.
    EXPECT_EQ(icon->getTexture(), texture->getTexture());
    EXPECT_EQ(common->getSpriteFrame("frame.png")->getTexture(), texture->getTexture());
}

TEST_F(SpriteSheetResourceTest, TwoTextureRequestsBeforeArrivalApplyOnceAndCallBothOnce)
{
    startWith(StorageContents()
                  .file("gui/common.bss", sheet("common.dds", {"icon.png"}))
                  .file("gui/common.dds", textureFile()));
    const auto common = loadSheet("gui/common.bss");
    ASSERT_TRUE(common);
    std::vector<int> calls;
    ASSERT_TRUE(common->loadTexture(
        [&calls](const std::shared_ptr<Resource>& resource) { calls.push_back(resource ? 1 : -1); }));
    ASSERT_TRUE(common->loadTexture(
        [&calls](const std::shared_ptr<Resource>& resource) { calls.push_back(resource ? 2 : -2); }));
    ASSERT_TRUE(m_harness.runUntil([&calls] { return calls.size() >= 2; }, 500));
    // Extra steps after both calls give a repeated callback the chance to show up in the list.
    m_harness.step(3);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(common->isTextureApplied());
    EXPECT_NE(common->getSpriteFrame("icon.png")->getTexture(), nullptr);
}

TEST_F(SpriteSheetResourceTest, OnlyTheFirstCompletedTextureIsApplied)
{
    startWith(StorageContents()
                  .file("gui/common.bss", sheet("common.dds", {"icon.png"}))
                  .file("gui/common.dds", textureFile()));
    const auto common = loadSheet("gui/common.bss");
    common->loadTextureBlockWait();
    const auto first = common->getTextureResource();
    // With the cache emptied, the next request has to create a new texture resource. The local
    // first keeps the old one alive, so the two cannot share an address and the comparison below
    // is sound.
    ResourceManager::unloadAllResources();
    std::shared_ptr<Resource> second;
    ASSERT_TRUE(
        common->loadTexture([&second](const std::shared_ptr<Resource>& resource) { second = resource; }));
    ASSERT_TRUE(m_harness.runUntil([&second] { return second != nullptr; }, 500));
    EXPECT_NE(second, first);
    // The callback received the new resource, but the sheet stays with the texture that was
    // applied first.
    EXPECT_EQ(common->getTextureResource(), first);
}

TEST_F(SpriteSheetResourceTest, AMissingTextureNeverCallsBackOrLeavesTheFramesBare)
{
    startWith(StorageContents().file("gui/common.bss", sheet("gone.dds", {"icon.png"})));
    const auto common = loadSheet("gui/common.bss");
    bool called = false;
    // The request is turned down at once through its return value, and that is the sole sign of
    // failure: the callback stays silent even after further steps.
    EXPECT_FALSE(common->loadTexture([&called](const std::shared_ptr<Resource>&) { called = true; }));
    m_harness.step(5);
    EXPECT_FALSE(called);
    common->loadTextureBlockWait();
    // The applied flag here means that the blocking attempt is over, not that there is a texture.
    // Callers who need one must check getTextureResource.
    EXPECT_TRUE(common->isTextureApplied());
    EXPECT_FALSE(common->getTextureResource());
    EXPECT_EQ(common->getSpriteFrame("icon.png")->getTexture(), nullptr);
}

TEST_F(SpriteSheetResourceTest, ASheetGoneBeforeItsTextureArrivesIsNeverCalledBack)
{
    startWith(StorageContents()
                  .file("gui/common.bss", sheet("common.dds", {"icon.png"}))
                  .file("gui/common.dds", textureFile()));
    bool called = false;
    {
        auto common = loadSheet("gui/common.bss");
        ASSERT_TRUE(common->loadTexture([&called](const std::shared_ptr<Resource>&) { called = true; }));
        // The sheet has two holders, the cache and the local pointer. This drops the first and the
        // end of the block the second, while the texture request is still under way.
        ResourceManager::unloadAllResources();
    }
    // The texture in the cache proves that the request did finish, so the missing callback is due
    // to the vanished sheet and not to a load that never ended.
    ASSERT_TRUE(m_harness.runUntil([] { return ResourceManager::isCached("gui/common.dds"); }, 500));
    m_harness.step(3);
    EXPECT_FALSE(called);
}

TEST_F(SpriteSheetResourceTest, TexturePathsOfOddSheets)
{
    startWith(StorageContents()
                  .file("gui/empty.bss", sheet("empty.dds", {}))
                  .file("gui/wrong.bss", "\x02\x04\x01x")
                  .file("top.bss", sheet("top.dds", {"a.png"})));
    const auto empty = loadSheet("gui/empty.bss");
    EXPECT_EQ(empty->getTexturePath(), "gui/empty.dds");
    EXPECT_EQ(empty->getSpriteFrame("a.png"), nullptr);
    const auto wrong = loadSheet("gui/wrong.bss");
    // Without a texture name just the folder is left. The sheet itself still loads, so a path
    // ending in a slash can reach callers.
    EXPECT_EQ(wrong->getTexturePath(), "gui/");
    // A sheet at the top level has no folder, and the texture name stands alone without a leading
    // slash.
    EXPECT_EQ(loadSheet("top.bss")->getTexturePath(), "top.dds");
}

} // namespace
