#include "localworld/Pictures.h"

#include "localworld/EquipmentWindows.h"
#include "localworld/FusionWindows.h"

#include "engine/pictures/Image.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The alpha of a picture's pixel, counted from its top left; 255 for a picture without alpha.
std::uint8_t alphaAt(const std::string& png, int x, int y)
{
    engine::Image image;
    EXPECT_TRUE(image.initWithImageData(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
    if (!image.hasAlpha()) {
        return 255;
    }
    const std::size_t pixel = static_cast<std::size_t>(y) * static_cast<std::size_t>(image.getWidth()) +
                              static_cast<std::size_t>(x);
    return image.getData()[pixel * 4 + 3];
}

// A mark laid over what it frames leaves its middle clear: the picked row's frame over the row's icon,
// the gauge's flash over the gauge. A plate's frame keeps its fill.
TEST(LocalWorldPicturesTest, MarksOverWhatTheyFrameLeaveTheirMiddleClear)
{
    const vardel::localworld::Files equipment = vardel::localworld::equipmentWindows();
    const vardel::localworld::Files fusion = vardel::localworld::fusionWindows();
    struct Case {
        const std::string& png;
        int width;
        int height;
        std::uint8_t middle;
    };
    for (const Case& one : {Case{equipment.at("gui/Equipment/board_selected.png"), 592, 118, 0},
                            Case{fusion.at("gui/fusion/grow/gauge_flash.png"), 384, 22, 0},
                            Case{equipment.at("gui/Equipment/board_bg.png"), 592, 118, 255}}) {
        EXPECT_EQ(alphaAt(one.png, one.width / 2, one.height / 2), one.middle);
        EXPECT_EQ(alphaAt(one.png, 1, one.height / 2), 255) << "the border is opaque";
    }
}

} // namespace
