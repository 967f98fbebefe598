/*
 * Exercises the resource kinds for avatar images, avatar parts, slice lists and sounds through the
 * resource manager. Each test fills the package storage with startWith before it loads anything,
 * then reads the typed resource back with a blocking load and checks its fields. The document
 * kinds are also given missing, mistyped or unparsable input, which must end in default values and
 * not in a failed load. The sound tests follow the path from the requested name to the file that
 * is played, including a patched copy.
 */
#include "ResourceManagerFixture.h"

#include "resource/resources/AvatarImageInfoResource.h"
#include "resource/resources/AvatarInfoResource.h"
#include "resource/resources/BackgroundMusicResource.h"
#include "resource/resources/SliceInfoListResource.h"
#include "resource/resources/SoundEffectResource.h"

namespace {

using namespace jqv;
using resourcetest::StorageContents;

class AvatarSliceSoundResourceTest : public resourcetest::ResourceManagerFixture {};

TEST_F(AvatarSliceSoundResourceTest, AvatarImageInfoReadsItsDocument)
{
    // The originalSize object has no height on purpose, so one document shows both a read value
    // and a default inside the same nested object.
    startWith(StorageContents().file("avatar/hair/info.json",
                                     R"({"palette": 3, "image": "hair_01.png", "offset": {"x": 1.5, "y": -2},
            "size": {"width": 30, "height": 40}, "originalSize": {"width": 64}})"));
    const auto info = ResourceManager::loadBlockWait<AvatarImageInfoResource>("avatar/hair/info.json");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->getType(), 7);
    EXPECT_EQ(info->palette, 3);
    EXPECT_EQ(info->image, "hair_01.png");
    EXPECT_EQ(info->offset.x, 1.5f);
    EXPECT_EQ(info->offset.y, -2.0f);
    EXPECT_EQ(info->size.width, 30.0f);
    EXPECT_EQ(info->size.height, 40.0f);
    EXPECT_EQ(info->originalSize.width, 64.0f);
    // A missing member defaults alone: the width of 64 beside it is kept.
    EXPECT_EQ(info->originalSize.height, 0.0f);
    // The image name is resolved against the folder of the info document: "avatar/hair/info.json"
    // and "hair_01.png" give "avatar/hair/hair_01.png".
    EXPECT_EQ(info->generateImagePath(), "avatar/hair/hair_01.png");
}

TEST_F(AvatarSliceSoundResourceTest, AvatarImageInfoDefaultsWhatIsMissingOrOfAnotherType)
{
    // The documents cover a number where a string belongs, strings and numbers where numbers and
    // objects belong, text that does not parse, and a document outside any folder.
    startWith(StorageContents()
                  .file("avatar/bare.json", R"({"image": 5})")
                  .file("avatar/typed.json", R"({"palette": "red", "offset": 7})")
                  .file("avatar/broken.json", "{")
                  .file("top.json", R"({"image": "top.png"})"));
    const auto bare = ResourceManager::loadBlockWait<AvatarImageInfoResource>("avatar/bare.json");
    EXPECT_EQ(bare->image, "");
    EXPECT_EQ(bare->offset.x, 0.0f);
    EXPECT_EQ(bare->size.width, 0.0f);
    EXPECT_EQ(bare->originalSize.height, 0.0f);
    // Clears what the earlier load may have logged, so the type error checked below has to come
    // from typed.json.
    m_log.clear();
    const auto typed = ResourceManager::loadBlockWait<AvatarImageInfoResource>("avatar/typed.json");
    EXPECT_EQ(typed->palette, 0);
    EXPECT_EQ(typed->offset.y, 0.0f);
    EXPECT_TRUE(m_log.contains("[JsonUtility][TypeError] Not Number Type"));
    // Text that does not parse still yields a resource, with its fields at their defaults, so a
    // non-null result does not prove that the document was readable.
    const auto broken = ResourceManager::loadBlockWait<AvatarImageInfoResource>("avatar/broken.json");
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->palette, 0);
    // With no folder in the document's path, the image name stands alone, without a leading slash.
    EXPECT_EQ(ResourceManager::loadBlockWait<AvatarImageInfoResource>("top.json")->generateImagePath(),
              "top.png");
}

TEST_F(AvatarSliceSoundResourceTest, AvatarInfoReadsWhatEachPartHides)
{
    startWith(StorageContents()
                  .file("avatar/body.json", R"({"hideSkins": {"arm": ["a", 3], "leg": "x"},
                      "hideLayers": {"coat": ["l1", "l2"]}, "hideHairs": ["h1", null]})")
                  .file("avatar/odd.json", R"({"hideSkins": ["arm"], "hideHairs": "h"})"));
    const auto body = ResourceManager::loadBlockWait<AvatarInfoResource>("avatar/body.json");
    ASSERT_TRUE(body);
    EXPECT_EQ(body->getType(), 8);
    // An element that is not a string becomes an empty string and is not dropped, so ["a", 3]
    // keeps two entries and later ones would keep their positions.
    EXPECT_EQ(body->hideSkins.at("arm"), (std::vector<std::string>{"a", ""}));
    // A value that is not an array still leaves its key in the map, with an empty list; at() would
    // throw if the key were gone.
    EXPECT_TRUE(body->hideSkins.at("leg").empty());
    EXPECT_EQ(body->hideLayers.at("coat"), (std::vector<std::string>{"l1", "l2"}));
    EXPECT_EQ(body->hideHairs, (std::vector<std::string>{"h1", ""}));
    const auto odd = ResourceManager::loadBlockWait<AvatarInfoResource>("avatar/odd.json");
    // At the top level a wrong container type, or a missing member, leaves the whole collection
    // empty.
    EXPECT_TRUE(odd->hideSkins.empty());
    EXPECT_TRUE(odd->hideLayers.empty());
    EXPECT_TRUE(odd->hideHairs.empty());
}

TEST_F(AvatarSliceSoundResourceTest, SliceListKeepsDocumentOrderAndFindsTheFirstOfAName)
{
    // The second "frame" carries a different top, 99, so the lookup below reveals which of the two
    // it returned.
    startWith(StorageContents()
                  .file("gui/common/slice_info.json", R"({"sliceInfo": [
                      {"name": "frame", "centerRect": {"top": 4, "bottom": 20, "left": 5, "right": 25}},
                      {"name": "bare"},
                      {"name": "frame", "centerRect": {"top": 99}},
                      {"centerRect": {"left": 1}}]})")
                  .file("gui/other/slice_info.json", R"({"other": []})"));
    // The list sits beside the image under a fixed file name, while the key for the lookup is the
    // image's name without folder and extension.
    const std::string listPath = SliceInfoListResource::generateResourcePath("gui/common/frame.png");
    EXPECT_EQ(listPath, "gui/common/slice_info.json");
    EXPECT_EQ(SliceInfoListResource::generateFilename("gui/common/frame.png"), "frame");
    const auto list = ResourceManager::loadBlockWait<SliceInfoListResource>(listPath);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getType(), 9);
    // Has to stop the test on a mismatch, because index 3 is read further down.
    ASSERT_EQ(list->getSliceInfos().size(), 4u);
    const auto frame = list->findSliceInfo("frame");
    ASSERT_TRUE(frame);
    // The value 4, not 99, shows that the earlier entry wins when a name occurs twice.
    EXPECT_EQ(frame->top, 4.0f);
    EXPECT_EQ(frame->bottom, 20.0f);
    EXPECT_EQ(frame->left, 5.0f);
    EXPECT_EQ(frame->right, 25.0f);
    const auto bare = list->findSliceInfo("bare");
    // An entry without a centerRect is kept and can be found; its edges are zero.
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->right, 0.0f);
    // An entry without a name keeps its place in the list under an empty name.
    EXPECT_EQ(list->getSliceInfos()[3]->name, "");
    EXPECT_EQ(list->getSliceInfos()[3]->left, 1.0f);
    // The lookup is case-sensitive and gives a null result when nothing matches.
    EXPECT_FALSE(list->findSliceInfo("Frame"));

    const auto other = ResourceManager::loadBlockWait<SliceInfoListResource>("gui/other/slice_info.json");
    ASSERT_TRUE(other);
    // A document without a sliceInfo member is a valid, empty list.
    EXPECT_TRUE(other->getSliceInfos().empty());
    EXPECT_FALSE(other->findSliceInfo("frame"));
}

TEST_F(AvatarSliceSoundResourceTest, SoundsReadTheirOwnExtensionAndPlayFromTheirFullPath)
{
    startWith(StorageContents().file("bgm/title.ogg", "ogg").file("se/tap.wav", "wav"));
    // An existing extension is replaced and a missing one is added, so callers may ask for a sound
    // by any extension or none.
    EXPECT_EQ(BackgroundMusicResource::createFilePath("bgm/title.mp3"), "bgm/title.ogg");
    EXPECT_EQ(BackgroundMusicResource::createFilePath("bgm/title"), "bgm/title.ogg");
    EXPECT_EQ(SoundEffectResource::createFilePath("se/tap.ogg"), "se/tap.wav");
    // The existence check uses the same mapping: only title.ogg is stored, yet title.mp3 is
    // reported as present.
    EXPECT_TRUE(ResourceManager::isExist<BackgroundMusicResource>("bgm/title.mp3"));
    const auto music = ResourceManager::loadBlockWait<BackgroundMusicResource>("bgm/title.mp3");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->getType(), 11);
    // The dummy flag is set even though the file was found, so it must not be read as a failed
    // load.
    EXPECT_TRUE(music->isDummy());
    EXPECT_EQ(music->getPath(), "bgm/title.ogg");
    EXPECT_EQ(music->getFullPath(), "bgm/title.ogg");
    const auto effect = ResourceManager::loadBlockWait<SoundEffectResource>("se/tap");
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->getType(), 12);
    EXPECT_EQ(effect->getFullPath(), "se/tap.wav");
}

TEST_F(AvatarSliceSoundResourceTest, PatchedSoundsPlayFromThePatchDirectory)
{
    startWith(StorageContents().file("bgm/title.ogg", "old"));
    // The patch holds the same path as the package with other bytes, so the storage type below
    // tells which copy was chosen.
    installPatch(StorageContents().file("bgm/title.ogg", "new"));
    const auto music = ResourceManager::loadBlockWait<BackgroundMusicResource>("bgm/title");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->getStorageType(), StorageType::Patch);
    // The relative path follows the patch root directly, with no separator added between them.
    EXPECT_EQ(music->getFullPath(), ResourceManager::getPatchRootPath() + "bgm/title.ogg");
}

} // namespace
