/*
 * Checks that a material list hands out one id per pair of texture and blend type, counting from
 * 0, and that a missing texture or unknown id finds nothing.
 */
#include "flash/renderer/FlashMaterialList.h"

#include "resource/resources/TextureResource.h"

#include <gtest/gtest.h>

namespace {

using jqv::FlashMaterialList;
using jqv::FlashResource;
using jqv::TextureResource;

std::shared_ptr<TextureResource> texture(const std::string& name)
{
    return std::make_shared<TextureResource>(jqv::StorageType::Package, name, name);
}

TEST(FlashMaterialListTest, OneMaterialPerTextureAndBlendType)
{
    FlashMaterialList list;
    const auto a = texture("a.png");
    EXPECT_EQ(list.bind(a, FlashResource::BlendType{}), 0);
    EXPECT_EQ(list.bind(a, static_cast<FlashResource::BlendType>(9)), 1);
    // Binding a known pair again returns its first id and adds no entry.
    EXPECT_EQ(list.bind(a, FlashResource::BlendType{}), 0);
    // A second resource of the same name is another texture: identity counts, not the path.
    EXPECT_EQ(list.bind(texture("a.png"), FlashResource::BlendType{}), 2);
    EXPECT_EQ(list.size(), 3u);
    ASSERT_NE(list.find(1), nullptr);
    EXPECT_EQ(list.find(1)->texture, a);
}

TEST(FlashMaterialListTest, NoTextureBindsNothing)
{
    FlashMaterialList list;
    EXPECT_EQ(list.bind(nullptr, FlashResource::BlendType{}), jqv::kNoFlashMaterial);
    EXPECT_EQ(list.find(nullptr, FlashResource::BlendType{}), nullptr);
    EXPECT_EQ(list.find(jqv::kNoFlashMaterial), nullptr);
    // 0 is the first id given out, so in an empty list it must still find nothing.
    EXPECT_EQ(list.find(0), nullptr);
}

} // namespace
