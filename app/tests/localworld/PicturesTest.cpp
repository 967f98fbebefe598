#include "localworld/Pictures.h"

#include "localworld/EquipmentWindows.h"
#include "localworld/FusionWindows.h"

#include "DecodedPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The alpha of a picture's pixel, counted from its top left.
std::uint8_t alphaAt(const std::string& png, int x, int y)
{
    return localworldtest::DecodedPicture(png).at(x, y)[3];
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
