/*
 * Checks the numbered icon left of a character's level, from the path built for a number to the
 * picture shown. The fixture serves pictures for icons 3 and 12 alone, in different sizes, so the
 * widget's size tells which one is shown. The image part is made by the first icon other than 0
 * and is kept from then on, even when it has no picture.
 */
#include "WidgetFixture.h"
#include "game/testing/resource/DdsFileWriter.h"

#include "character/widget/PrefixIcon.h"
#include "gui/Image.h"

#include <string>

namespace {

using jqv::PrefixIcon;

// Makes a picture of opaque white with four bytes for each pixel, so 16 by 16 needs 1024. The
// string is built from the iterator range because the data may contain zero bytes, which would end
// a C string early.
std::string ddsPicture(std::uint32_t width, std::uint32_t height)
{
    DdsFileWriter file = DdsFileWriter::rgba8(width, height);
    file.pixels.assign(4 * width * height, 255);
    const std::vector<std::uint8_t> bytes = file.bytes();
    return std::string(bytes.begin(), bytes.end());
}

class PrefixIconTest : public WidgetFixture {
protected:
    PrefixIconTest()
    {
        startLayer(resourcetest::StorageContents()
                       .file("gui/character/prefixicon/prefixicon_03.dds", ddsPicture(16, 16))
                       .file("gui/character/prefixicon/prefixicon_12.dds", ddsPicture(24, 8)));
    }

    PrefixIcon* onLevel()
    {
        // The level spans 5 to 35 and 80 to 90, so a 16 by 16 icon on its left is at 5 - 16 = -11
        // and 85 - 8 = 77.
        SizedWidget* pLevel = SizedWidget::create(jqv::kWidgetType_CharacterLevel, 30, 10);
        EXPECT_NE(nullptr, m_pLayer->add(pLevel, 1, engine::Vec2()));
        PrefixIcon* pIcon = PrefixIcon::create();
        EXPECT_NE(nullptr, m_pLayer->add(pIcon, jqv::kWidgetType_CharacterLevel, 8, engine::Vec2()));
        return pIcon;
    }
};

TEST_F(PrefixIconTest, TheIconNumberIsWrittenWithTwoDigits)
{
    EXPECT_EQ(PrefixIcon::iconPath(3), "gui/character/prefixicon/prefixicon_03.dds");
    EXPECT_EQ(PrefixIcon::iconPath(12), "gui/character/prefixicon/prefixicon_12.dds");
    // Two digits are a minimum: a longer number is written in full and not cut.
    EXPECT_EQ(PrefixIcon::iconPath(123), "gui/character/prefixicon/prefixicon_123.dds");
}

TEST_F(PrefixIconTest, TheImageIsMadeOnTheFirstIconAndSizesTheWidget)
{
    PrefixIcon* pIcon = onLevel();
    EXPECT_EQ(pIcon->getType(), jqv::kWidgetType_PrefixIcon);
    EXPECT_EQ(pIcon->getImage(), nullptr);

    pIcon->setIcon(3);
    ASSERT_NE(pIcon->getImage(), nullptr);
    EXPECT_EQ(pIcon->getImage()->getResourcePath(), "gui/character/prefixicon/prefixicon_03.dds");
    EXPECT_EQ(pIcon->getContentSize(), engine::Size(16, 16));
    // Left of the level, centred on it.
    EXPECT_EQ(boxInRoot(*pIcon), engine::Rect(-11, 77, 16, 16));

    pIcon->setIcon(12);
    EXPECT_EQ(pIcon->getContentSize(), engine::Size(24, 8));
}

TEST_F(PrefixIconTest, IconZeroClearsTheImageAndAMissingFileShowsNothing)
{
    PrefixIcon* pIcon = onLevel();
    // Icon 0 on a new widget has nothing to clear and must not create the image.
    pIcon->setIcon(0);
    EXPECT_EQ(pIcon->getImage(), nullptr);

    pIcon->setIcon(3);
    // Now the image exists, so clearing removes its sprite and keeps the object.
    pIcon->setIcon(0);
    EXPECT_EQ(pIcon->getImage()->getSprite(), nullptr);

    // The package has no picture for 4, which ends in the same empty image as icon 0.
    pIcon->setIcon(4);
    EXPECT_EQ(pIcon->getImage()->getSprite(), nullptr);
}

} // namespace
