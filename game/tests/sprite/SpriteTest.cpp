/*
 * Checks where a `Sprite` gets its picture from. If the directory in the path has a sheet of the
 * same name, "gui/common.bss" for "gui/common/icon.png", the sprite shows that sheet's frame;
 * otherwise, or when the sheet lacks the frame, it loads the texture file. Both sources can be
 * loaded directly or in the background with a callback, which `LoadTarget` records. Background
 * tests run frames until the callback or the cache shows that the load is over, then check the
 * sprite. Paths are asked for as .png, while the stored textures are .dds.
 */
#include "../resource/ResourceManagerFixture.h"
#include "../resource/SpriteSheetFile.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "base/object/CCMakeShared.h"
#include "resource/resources/SpriteSheetResource.h"
#include "resource/resources/TextureResource.h"
#include "sprite/Sprite.h"

#include "engine/scene/Scene.h"

namespace {

using namespace jqv;
using resourcetest::StorageContents;

std::string texture(std::uint32_t width, std::uint32_t height, std::uint8_t first = 0)
{
    DdsFileWriter file = DdsFileWriter::rgba8(width, height);
    // Four bytes a pixel; `first` lets the files of the fixture differ in content as well as in
    // size.
    file.pixels = countingBytes(4 * width * height, first);
    const std::vector<std::uint8_t> bytes = file.bytes();
    return std::string(bytes.begin(), bytes.end());
}

// Keeps every callback in order, including those with a null resource. The sprite is stored as a
// plain pointer, so a test must hold the sprite itself if it wants to use it later, whereas the
// resource stays alive as long as the record does.
class LoadTarget : public engine::Ref {
public:
    struct Call {
        jqv::Sprite* sprite;
        std::shared_ptr<Resource> resource;
    };

    static LoadTarget* create() { return engine::finishCreate(new LoadTarget, true); }

    void onLoaded(jqv::Sprite* sprite, std::shared_ptr<Resource> resource)
    {
        m_calls.push_back({sprite, std::move(resource)});
    }

    const std::vector<Call>& calls() const { return m_calls; }

private:
    std::vector<Call> m_calls;
};

// Only valid together with a `LoadTarget`, since the cast drops that type from the member pointer.
const jqv::Sprite::LoadCallback kOnLoaded = static_cast<jqv::Sprite::LoadCallback>(&LoadTarget::onLoaded);

// A target that shows its own sprite, as the game's windows and effects do, and says when it is freed.
class OwningTarget : public engine::Node {
public:
    static OwningTarget* create(bool& freed) { return engine::finishCreate(new OwningTarget(freed), true); }

    // NOLINTNEXTLINE(performance-unnecessary-value-param): Sprite::LoadCallback fixes the signature
    void onLoaded(jqv::Sprite*, std::shared_ptr<Resource>) {}

protected:
    // Writes to a flag owned by the test, which must therefore outlive the target.
    ~OwningTarget() override { m_freed = true; }

private:
    explicit OwningTarget(bool& freed) : m_freed(freed) {}

    bool& m_freed;
};

class SpriteTest : public resourcetest::ResourceManagerFixture {
protected:
    SpriteTest()
    {
        // Each file serves a case. The sheet splits a texture 4 wide into two frames of 2, icon at
        // x 0 and mark at x 2. "other.dds" lies in the sheet's directory without being one of its
        // frames, the "field" directory has no sheet at all, and "icon.dds" at the root shares its
        // name with a sheet frame, so the two can be told apart.
        startWith(StorageContents()
                      .file("gui/common.bss", spriteSheetFile("common.dds", {"icon.png", "mark.png"}))
                      .file("gui/common.dds", texture(4, 1))
                      .file("gui/common/other.dds", texture(3, 2, 50))
                      .file("field/b.dds", texture(4, 4, 10))
                      .file("field/c.dds", texture(2, 2, 20))
                      .file("icon.dds", texture(1, 1)));
    }

    // `create` leaves the caller without ownership; holding the sprite keeps it alive over the
    // frames a test runs.
    std::shared_ptr<jqv::Sprite> hold(jqv::Sprite* sprite) { return cc_make_shared(sprite); }

    void showOnScene(const std::shared_ptr<jqv::Sprite>& sprite) { m_harness.scene().addChild(sprite.get()); }

    // Requests are given the raw pointer, so the fixture keeps the target alive for the whole
    // test.
    std::shared_ptr<LoadTarget> m_target = cc_make_shared(LoadTarget::create());
};

// The sheet is there as soon as `create` returns, which is why the width of 2 is already known
// while the texture is still to come. The leading "./" is stripped from the stored path.
TEST_F(SpriteTest, APathWithASheetFrameShowsThatFrameOnceTheTextureArrives)
{
    const auto icon = hold(jqv::Sprite::create("./gui/common/icon.png"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->getPath(), "gui/common/icon.png");
    ASSERT_TRUE(icon->getSpriteSheetResource());
    EXPECT_FALSE(icon->getTextureResource());
    EXPECT_EQ(icon->getContentSize().width, 2.0f);
    showOnScene(icon);
    ASSERT_TRUE(m_harness.runUntil([&icon] { return icon->getTexture() != nullptr; }, 500));
    EXPECT_EQ(icon->getTexture(), icon->getSpriteSheetResource()->getSpriteFrame("icon.png")->getTexture());
}

// `initWithFile` drops the sheet while its texture is still loading. The test waits until that
// texture is cached and runs two more frames, so a late arrival has had its chance to replace the
// file's texture.
TEST_F(SpriteTest, ASheetSpriteGivenAFileShowsTheFileFromThenOn)
{
    const auto sprite = hold(jqv::Sprite::create("gui/common/icon.png"));
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->initWithFile("field/c.png"));
    EXPECT_FALSE(sprite->getSpriteSheetResource());
    engine::Texture* file = sprite->getTexture();
    showOnScene(sprite);
    ASSERT_TRUE(m_harness.runUntil([] { return ResourceManager::isCached("gui/common.dds"); }, 500));
    m_harness.step(2);
    EXPECT_EQ(sprite->getTexture(), file);
}

// The sheet exists but has no such frame, so the path falls back to the file of its own, 3 by 2,
// with .png replaced by .dds.
TEST_F(SpriteTest, APathMissingFromItsSheetLoadsTheTextureFile)
{
    const auto other = hold(jqv::Sprite::create("gui/common/other.png"));
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->getSpriteSheetResource());
    ASSERT_TRUE(other->getTextureResource());
    EXPECT_EQ(other->getTextureResource()->getPath(), "gui/common/other.dds");
    EXPECT_EQ(other->getContentSize().width, 3.0f);
    EXPECT_EQ(other->getContentSize().height, 2.0f);
}

// Without a directory there is no name to derive a sheet from, so the sheet path is empty and the
// root file is used, although the sheet has a frame called "icon.png". A missing file makes
// `create` return null.
TEST_F(SpriteTest, APathWithoutADirectoryNeverLooksForASheet)
{
    EXPECT_EQ(jqv::Sprite::createBSSFilePath("icon.png"), "");
    const auto icon = hold(jqv::Sprite::create("icon.png"));
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->getSpriteSheetResource());
    EXPECT_TRUE(icon->getTextureResource());
    EXPECT_EQ(jqv::Sprite::create("missing.png"), nullptr);
}

// Only the sheet file has to exist: "x.png" is not one of its frames and still gets the path.
// Backslashes come back as slashes.
TEST_F(SpriteTest, SheetPathsAreGivenOnlyForSheetsThatExist)
{
    EXPECT_EQ(jqv::Sprite::createBSSFilePath("gui\\common\\x.png"), "gui/common.bss");
    EXPECT_TRUE(jqv::Sprite::isBssFileExistence("gui/common/x.png"));
    EXPECT_FALSE(jqv::Sprite::isBssFileExistence("field/b.png"));
}

// The rectangle starts at (1, 1) and is 2 by 3, so it ends at (3, 4), inside the texture of 4 by
// 4.
TEST_F(SpriteTest, ARectangleCutsTheTexture)
{
    const auto part = hold(jqv::Sprite::create("field/b.png", engine::Rect(1, 1, 2, 3)));
    ASSERT_TRUE(part);
    EXPECT_EQ(part->getTextureRect().origin.x, 1.0f);
    EXPECT_EQ(part->getContentSize().height, 3.0f);
}

// The path is set at once, but the texture stays null until the load is done. The sprite keeps the
// requested width of 2 when the texture, 4 wide, arrives.
TEST_F(SpriteTest, AsynchronousTextureLoadCallsBackWithTheResource)
{
    const auto sprite =
        hold(jqv::Sprite::create("field/b.png", engine::Rect(0, 0, 2, 2), m_target.get(), kOnLoaded));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getPath(), "field/b.png");
    EXPECT_EQ(sprite->getTexture(), nullptr);
    ASSERT_TRUE(m_harness.runUntil([this] { return !m_target->calls().empty(); }, 500));
    ASSERT_EQ(m_target->calls().size(), 1u);
    EXPECT_EQ(m_target->calls()[0].sprite, sprite.get());
    EXPECT_EQ(m_target->calls()[0].resource, sprite->getTextureResource());
    EXPECT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize().width, 2.0f);
}

// The callback waits for the sheet's texture and not just for the sheet, so `isTextureApplied`
// already holds inside it. Mark is the second frame, hence x 2.
TEST_F(SpriteTest, AsynchronousSheetLoadCallsBackWithTheSheetOnceItsTextureIsThere)
{
    const auto sprite = hold(jqv::Sprite::create("gui/common/mark.png", m_target.get(), kOnLoaded));
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(m_harness.runUntil([this] { return !m_target->calls().empty(); }, 500));
    ASSERT_EQ(m_target->calls().size(), 1u);
    const auto sheet = std::dynamic_pointer_cast<SpriteSheetResource>(m_target->calls()[0].resource);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isTextureApplied());
    EXPECT_EQ(sprite->getSpriteSheetResource(), sheet);
    showOnScene(sprite);
    m_harness.step();
    EXPECT_EQ(sprite->getTexture(), sheet->getSpriteFrame("mark.png")->getTexture());
    EXPECT_EQ(sprite->getTextureRect().origin.x, 2.0f);
}

// The two misses are reported differently. Without a sheet the missing file is noticed at once, so
// `create` returns null and no callback follows. With a sheet the sprite is created first, and the
// missing frame shows up later as a callback with a null resource. The three extra frames make
// sure that it comes only once.
TEST_F(SpriteTest, AsynchronousRequestsForMissingImagesFail)
{
    EXPECT_EQ(jqv::Sprite::create("field/missing.png", m_target.get(), kOnLoaded), nullptr);
    const auto absent = hold(jqv::Sprite::create("gui/common/absent.png", m_target.get(), kOnLoaded));
    ASSERT_TRUE(absent);
    ASSERT_TRUE(m_harness.runUntil([this] { return !m_target->calls().empty(); }, 500));
    m_harness.step(3);
    ASSERT_EQ(m_target->calls().size(), 1u);
    EXPECT_EQ(m_target->calls()[0].sprite, absent.get());
    EXPECT_FALSE(m_target->calls()[0].resource);
}

// The target owns the sprite, and the sprite's request points back at the target. If the dropped
// request still held the target, the two would keep each other alive. Terminating the manager
// drops the request unanswered, and the step lets the target go. The two paths cover a texture
// file and a sheet, and the manager is started again for the next pass and for the fixture's
// teardown.
TEST_F(SpriteTest, ARequestDroppedUnansweredLetsATargetHoldingItsSpriteGo)
{
    for (const char* path : {"field/b.png", "gui/common/mark.png"}) {
        bool freed = false;
        OwningTarget* pOwner = OwningTarget::create(freed);
        pOwner->addChild(jqv::Sprite::create(
            path, pOwner, static_cast<jqv::Sprite::LoadCallback>(&OwningTarget::onLoaded)));
        ASSERT_EQ(pOwner->getChildren().size(), 1u) << path;
        ResourceManager::terminate();
        m_harness.step();
        EXPECT_TRUE(freed) << path;
        ResourceManager::initialize();
    }
}

TEST_F(SpriteTest, ACompletionForAPathNoLongerShownChangesNothing)
{
    const auto sprite = hold(jqv::Sprite::create("field/b.png", m_target.get(), kOnLoaded));
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->initWithFile("field/c.png"));
    const auto shown = sprite->getTextureResource();
    ASSERT_TRUE(ResourceManager::isCached("field/c.png"));
    // Waits until the first file has really been loaded; without this the empty list of calls
    // would prove nothing. By then the sprite shows "field/c.png", so the completion for
    // "field/b.png" must neither call back nor change the resource or the path.
    ASSERT_TRUE(m_harness.runUntil([] { return ResourceManager::isCached("field/b.png"); }, 500));
    m_harness.step(3);
    EXPECT_TRUE(m_target->calls().empty());
    EXPECT_EQ(sprite->getTextureResource(), shown);
    EXPECT_EQ(sprite->getPath(), "field/c.png");
}

// This way of creating a sprite starts no load itself: the same call gives null before the sheet's
// texture is loaded and a sprite afterwards. An unknown frame or a name without a directory stays
// null even then.
TEST_F(SpriteTest, FrameNamesNeedTheSheetTextureLoaded)
{
    EXPECT_EQ(jqv::Sprite::createWithSpriteFrameName("gui/common/icon.png"), nullptr);
    ResourceManager::loadBlockWait<SpriteSheetResource>("gui/common.bss")->loadTextureBlockWait();
    const auto icon = hold(jqv::Sprite::createWithSpriteFrameName("gui/common/icon.png"));
    ASSERT_TRUE(icon);
    EXPECT_NE(icon->getTexture(), nullptr);
    EXPECT_EQ(icon->getPath(), "gui/common/icon.png");
    EXPECT_EQ(jqv::Sprite::createWithSpriteFrameName("gui/common/absent.png"), nullptr);
    EXPECT_EQ(jqv::Sprite::createWithSpriteFrameName("icon.png"), nullptr);
}

// The callback runs inside the call, so its record can be read without running a frame. The sprite
// comes with a texture although the test loaded only the sheet. For a frame the sheet does not
// have, no callback is made at all, unlike the background load, which reports a null resource.
TEST_F(SpriteTest, ASpriteFromAGivenSheetIsHandedOutThroughTheCallback)
{
    const std::shared_ptr<Resource> sheet =
        ResourceManager::loadBlockWait<SpriteSheetResource>("gui/common.bss");
    jqv::Sprite::createFromSpriteSheetResource(sheet, "gui/common/mark.png", m_target.get(), kOnLoaded);
    ASSERT_EQ(m_target->calls().size(), 1u);
    EXPECT_EQ(m_target->calls()[0].resource, sheet);
    jqv::Sprite* sprite = m_target->calls()[0].sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getPath(), "gui/common/mark.png");
    EXPECT_NE(sprite->getTexture(), nullptr);
    jqv::Sprite::createFromSpriteSheetResource(sheet, "gui/common/absent.png", m_target.get(), kOnLoaded);
    EXPECT_EQ(m_target->calls().size(), 1u);
}

// The whole sprite takes the texture's width of 2, the part takes the 1 of its rectangle. The
// empty pointer is spelled out with its type because `create` is overloaded and a bare nullptr
// would not say which one is meant.
TEST_F(SpriteTest, SpritesFromTextureResourcesTakeTheirPath)
{
    const auto resource = ResourceManager::loadBlockWait<TextureResource>("field/c.png");
    const auto whole = hold(jqv::Sprite::create(resource));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->getPath(), "field/c.png");
    EXPECT_EQ(whole->getTextureResource(), resource);
    EXPECT_EQ(whole->getContentSize().width, 2.0f);
    const auto part = hold(jqv::Sprite::create(resource, engine::Rect(0, 0, 1, 1)));
    EXPECT_EQ(part->getContentSize().width, 1.0f);
    EXPECT_EQ(jqv::Sprite::create(std::shared_ptr<TextureResource>()), nullptr);
}

// `create` without a path succeeds and leaves the sprite blank with zero width, while a null frame
// gives no sprite.
TEST_F(SpriteTest, AnEmptySpriteHasNoTexture)
{
    const auto empty = hold(jqv::Sprite::create());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->getTexture(), nullptr);
    EXPECT_EQ(empty->getContentSize().width, 0.0f);
    EXPECT_EQ(jqv::Sprite::createWithSpriteFrame(nullptr), nullptr);
}

} // namespace
