#include "localworld/EntrancePictures.h"

#include "engine/pictures/Image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <tuple>

namespace {

// The package's picture, decoded; empty when it is missing or cannot be read.
class Picture {
public:
    explicit Picture(const std::string& path)
    {
        static const vardel::localworld::Files files = vardel::localworld::entrancePictures();
        const auto found = files.find(path);
        m_read = found != files.end() &&
                 m_image.initWithImageData(reinterpret_cast<const std::uint8_t*>(found->second.data()),
                                           found->second.size()) &&
                 m_image.hasAlpha();
    }

    bool read() const { return m_read; }
    int width() const { return m_image.getWidth(); }
    int height() const { return m_image.getHeight(); }
    // Red, green, blue and alpha of the pixel, counted from the top left.
    std::tuple<int, int, int, int> at(int x, int y) const
    {
        const std::size_t first = (static_cast<std::size_t>(y) * width() + x) * 4;
        const auto& data = m_image.getData();
        return {data[first], data[first + 1], data[first + 2], data[first + 3]};
    }

private:
    engine::Image m_image;
    bool m_read = false;
};

int greenPixels(const Picture& picture)
{
    int green = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const auto [r, g, b, a] = picture.at(x, y);
            green += a > 0 && g > r + 60 && g > b + 60 ? 1 : 0;
        }
    }
    return green;
}

TEST(LocalWorldEntrancePicturesTest, TheConsentBoxShowsItsTickOnlyOnceTicked)
{
    const Picture empty("gui/common_base/checkbox01.png");
    const Picture ticked("gui/common_base/checkbox02.png");
    ASSERT_TRUE(empty.read());
    ASSERT_TRUE(ticked.read());
    EXPECT_EQ(empty.width(), ticked.width());
    EXPECT_EQ(empty.height(), ticked.height());
    EXPECT_EQ(greenPixels(empty), 0);
    EXPECT_GT(greenPixels(ticked), empty.width() * empty.height() / 10);
}

// Each gender's figure is a character of several colours on a clear ground; its back figure is its
// shadow, drawn where the figure is, so that the gender not chosen still shows who stands there.
TEST(LocalWorldEntrancePicturesTest, EachGenderStandsAsAFigureWithItsShadowBehind)
{
    std::set<std::tuple<int, int, int, int>> fronts;
    for (const char* gender : {"01", "02"}) {
        SCOPED_TRACE(gender);
        const std::string stem = std::string("gui/characreate/charaselect_") + gender + "_0";
        const Picture front(stem + "1.png");
        const Picture back(stem + "2.png");
        ASSERT_TRUE(front.read());
        ASSERT_TRUE(back.read());
        ASSERT_TRUE(Picture(stem + "3.png").read());
        ASSERT_EQ(front.width(), back.width());
        ASSERT_EQ(front.height(), back.height());
        std::set<std::tuple<int, int, int, int>> colours;
        int clear = 0;
        for (int y = 0; y < front.height(); ++y) {
            for (int x = 0; x < front.width(); ++x) {
                const auto pixel = front.at(x, y);
                EXPECT_EQ(std::get<3>(pixel) == 0, std::get<3>(back.at(x, y)) == 0) << x << "," << y;
                clear += std::get<3>(pixel) == 0 ? 1 : 0;
                colours.insert(pixel);
            }
        }
        EXPECT_GT(clear, front.width() * front.height() / 3);
        EXPECT_GE(colours.size(), 8u);
        // The hair and the tunic, at the head's top and the chest.
        fronts.insert(front.at(front.width() / 2, front.height() * 8 / 80));
        fronts.insert(front.at(front.width() / 2 - 12, front.height() * 35 / 80));
    }
    EXPECT_EQ(fronts.size(), 4u);
}

} // namespace
