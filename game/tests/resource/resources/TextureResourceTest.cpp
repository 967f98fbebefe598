/*
 * Checks how texture resources are found, decoded, scaled and refilled, using small pictures built
 * in memory and stored as package files. Each test first puts its files in place with startWith,
 * then loads by name and compares the bytes held by the engine texture, so the pixel values tell
 * which file was really read. Where scaling matters, the texture settings are started between
 * those two steps. The last two tests rewrite the stored file after loading and then lose the
 * graphics context, so new bytes can only have come from a second read.
 */
#include "../ResourceManagerFixture.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "resource/TextureSetting.h"
#include "resource/resources/TextureResource.h"

#include "engine/loop/Director.h"
#include "engine/testing/PictureFiles.h"

namespace {

using namespace jqv;
using resourcetest::StorageContents;

std::string text(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The start value marks the content: two files made with different values have the same size and
// format but different bytes, so a test can tell an old read from a new one.
std::string rgba8Dds(std::uint8_t first)
{
    DdsFileWriter file = DdsFileWriter::rgba8(2, 1);
    file.pixels = countingBytes(8, first);
    return text(file.bytes());
}

// Its colour bytes, 1 to 6, differ from the DDS content used beside it, so a test can see which of
// the two pictures was loaded.
std::string pngOfTwoPixels()
{
    return text(engine::testing::encodePng(2, 1, {1, 2, 3, 255, 4, 5, 6, 255}));
}

// Every pixel A4R4G4B4 0xF123, which loads as R4G4B4A4 0x123F.
std::string rgba4444Dds(std::uint32_t side)
{
    // The masks stand in the order red, green, blue, alpha. Applied to 0xF123 they give red 1,
    // green 2, blue 3 and alpha F.
    DdsFileWriter file = DdsFileWriter::packed16(side, side, {0xF00, 0xF0, 0xF, 0xF000});
    for (std::uint32_t i = 0; i < side * side; ++i) {
        file.withPixels16({0xF123});
    }
    return text(file.bytes());
}

const char* const kSettingsPath = "graphicSettings/texture/Textures_setting.json";

class TextureResourceTest : public resourcetest::ResourceManagerFixture {
protected:
    // The settings are shared static state, so the scale and lists of one test would otherwise
    // reach the next.
    ~TextureResourceTest() override { TextureSetting::terminate(); }

    // Starts the texture settings with the given file and waits for the lists to arrive.
    void startSettings(float scale)
    {
        // Call this after startWith, because the settings file is read from the stored package,
        // and before loading the textures whose scale is to be checked.
        TextureSetting::initialize();
        TextureSetting::setScale(scale);
        m_harness.runUntil([] { return ResourceManager::isCached(kSettingsPath); }, 500);
    }
};

TEST_F(TextureResourceTest, ADdsFileOfTheSameNameReplacesThePicture)
{
    // Both files exist and hold different pixels, so the bytes checked below prove that the DDS
    // file was taken.
    startWith(StorageContents().file("gui/a.png", pngOfTwoPixels()).file("gui/a.dds", rgba8Dds(10)));
    const auto texture = ResourceManager::loadBlockWait<TextureResource>("gui/a.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getType(), 3);
    // The name stays as it was asked for, while the path tells which file was read.
    EXPECT_EQ(texture->getName(), "gui/a.png");
    EXPECT_EQ(texture->getPath(), "gui/a.dds");
    EXPECT_EQ(texture->getImageKind(), TextureResource::kImageKindDds);
    ASSERT_NE(texture->getTexture(), nullptr);
    EXPECT_EQ(texture->getTexture()->getPixelFormat(), engine::PixelFormat::RGBA8888);
    EXPECT_EQ(texture->getTexture()->getData(), countingBytes(8, 10));
    EXPECT_TRUE(texture->needReloadWhenGLDeviceLost());
}

TEST_F(TextureResourceTest, WithoutADdsFileThePictureIsDecodedByTheEngine)
{
    startWith(StorageContents().file("gui/a.png", pngOfTwoPixels()));
    EXPECT_EQ(TextureResource::createFilePath("gui/a.png"), "gui/a.png");
    const auto texture = ResourceManager::loadBlockWait<TextureResource>("gui/a.png");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->getPath(), "gui/a.png");
    EXPECT_EQ(texture->getImageKind(), TextureResource::kImageKindEngine);
    ASSERT_NE(texture->getTexture(), nullptr);
    EXPECT_EQ(texture->getTexture()->getPixelsWide(), 2);
    EXPECT_EQ(texture->getTexture()->getData(), (std::vector<std::uint8_t>{1, 2, 3, 255, 4, 5, 6, 255}));
}

TEST_F(TextureResourceTest, AsynchronousLoadDecodesOnTheLoaderAndUploadsOnCompletion)
{
    startWith(StorageContents().file("field/b.dds", rgba8Dds(0)));
    // Only the .dds file is stored, so the asynchronous way must make the same change of extension
    // as the blocking one.
    ASSERT_TRUE(ResourceManager::load<TextureResource>("field/b.png", recorder()));
    ASSERT_TRUE(waitForAnswers(1));
    // Answers are kept as the base resource type, so the cast also checks that the right kind of
    // resource was made.
    const auto texture = std::dynamic_pointer_cast<TextureResource>(m_answers.front());
    ASSERT_TRUE(texture);
    ASSERT_NE(texture->getTexture(), nullptr);
    EXPECT_EQ(texture->getTexture()->getData(), countingBytes(8));
}

TEST_F(TextureResourceTest, AnUndecodableFileStillLoadsWithAnEmptyTexture)
{
    startWith(StorageContents().file("gui/bad.dds", "DDS not really").file("gui/bad.png", "not a png"));
    // Both requests end at gui/bad.dds, since that file exists beside the picture. This is why the
    // log lines expected below name the .dds file in both turns.
    for (const char* path : {"gui/bad.dds", "gui/bad.png"}) {
        SCOPED_TRACE(path);
        // Both turns expect the same messages, so lines left from the first would satisfy the
        // second. Unloading then makes the second request do its work again instead of meeting a
        // cached resource.
        m_log.clear();
        ResourceManager::unloadAllResources();
        const auto texture = ResourceManager::loadBlockWait<TextureResource>(path);
        ASSERT_TRUE(texture);
        ASSERT_NE(texture->getTexture(), nullptr);
        EXPECT_TRUE(texture->getTexture()->getData().empty());
        EXPECT_TRUE(
            m_log.contains("[Resource][Error] [Texture Resource] Could'nt loadImageData. name:gui/bad.dds"));
        EXPECT_TRUE(
            m_log.contains("[Resource][Error] [Texture Resource] Could'nt bindTexture. name:gui/bad.dds"));
    }
}

TEST_F(TextureResourceTest, SettingsChooseWhichDdsTexturesAreDownScaled)
{
    startWith(
        StorageContents()
            .file(kSettingsPath, R"({"resize": {"white_list": ["gui/.*"], "black_list": ["gui/icon/.*"]}})")
            .file("gui/a.dds", rgba4444Dds(4))
            .file("gui/icon/b.dds", rgba4444Dds(4)));
    startSettings(0.5f);
    const auto resized = ResourceManager::loadBlockWait<TextureResource>("gui/a.png");
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->getScale(), 0.5f);
    engine::Texture* texture = resized->getTexture();
    // Only the uploaded picture shrinks, 4 * 0.5 = 2. The pixel width and content size keep the
    // file's 4, so whatever is laid out by them does not change.
    EXPECT_EQ(texture->getUploadedWidth(), 2);
    EXPECT_EQ(texture->getPixelsWide(), 4);
    EXPECT_EQ(texture->getContentSize().height, 4.0f);
    // Eight bytes are four 16-bit pixels, the 2 by 2 result of halving 4 by 4. Each pixel 0x123F
    // lies with its low byte first, as 3F 12.
    EXPECT_EQ(texture->getData(),
              (std::vector<std::uint8_t>{0x3F, 0x12, 0x3F, 0x12, 0x3F, 0x12, 0x3F, 0x12}));

    // Matched by both lists, this texture keeps its full size: the black list overrides the white
    // one.
    const auto kept = ResourceManager::loadBlockWait<TextureResource>("gui/icon/b.png");
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->getScale(), 1.0f);
    EXPECT_EQ(kept->getTexture()->getUploadedWidth(), 4);
}

TEST_F(TextureResourceTest, ALostGraphicsContextRefillsTheSameTextureFromTheFile)
{
    startWith(StorageContents().file("gui/c.dds", rgba8Dds(0)));
    const auto texture = ResourceManager::loadBlockWait<TextureResource>("gui/c.dds");
    ASSERT_TRUE(texture);
    // The pointer is kept to show that the refill works in place, so users of the engine texture
    // need not fetch it again.
    engine::Texture* engineTexture = texture->getTexture();
    // Changing the file after the load separates a fresh read, starting at 100, from a copy kept
    // in memory, starting at 0.
    m_files.writeFile("package/gui/c.dds", rgba8Dds(100));
    ResourceManager::reloadResourcesWhenGLDeviceLost();
    EXPECT_EQ(texture->getTexture(), engineTexture);
    EXPECT_EQ(engineTexture->getData(), countingBytes(8, 100));
}

TEST_F(TextureResourceTest, ALostGraphicsContextReadsTheTexturesAgainBeforeTheRendererIsRecreated)
{
    startWith(StorageContents().file("gui/c.dds", rgba8Dds(0)));
    const auto texture = ResourceManager::loadBlockWait<TextureResource>("gui/c.dds");
    ASSERT_TRUE(texture);
    engine::Texture* engineTexture = texture->getTexture();
    m_harness.step();
    ASSERT_TRUE(m_harness.device().hasTexture(engineTexture->getName()));
    m_files.writeFile("package/gui/c.dds", rgba8Dds(100));
    // Here the loss goes through the director instead of a direct call to the manager, so the test
    // also covers the link between the two.
    m_harness.director().simulateContextLoss();
    EXPECT_EQ(m_harness.device().contextsLost(), 1u);
    EXPECT_TRUE(m_harness.device().hasTexture(engineTexture->getName()));
    EXPECT_EQ(engineTexture->getData(), countingBytes(8, 100));

    // With the manager gone, a second loss leaves the device without the texture, which shows that
    // the earlier refill was the manager's work. The local `texture` still holds the resource, so
    // its engine texture can be asked for its name.
    ResourceManager::terminate();
    m_files.writeFile("package/gui/c.dds", rgba8Dds(0));
    m_harness.director().simulateContextLoss();
    EXPECT_FALSE(m_harness.device().hasTexture(engineTexture->getName()));
}

} // namespace
