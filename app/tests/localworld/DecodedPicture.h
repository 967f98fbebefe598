#pragma once

#include "localworld/Canvas.h"

#include "engine/pictures/Image.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace localworldtest {

// A picture the world packages, decoded; its pixels counted from its top left.
class DecodedPicture {
public:
    explicit DecodedPicture(const std::string& png)
    {
        EXPECT_TRUE(m_image.initWithImageData(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
    }

    int width() const { return m_image.getWidth(); }
    int height() const { return m_image.getHeight(); }

    // The pixel's colour; its alpha is 255 in a picture without alpha.
    vardel::localworld::Rgba at(int x, int y) const
    {
        const std::size_t channels = m_image.hasAlpha() ? 4 : 3;
        const std::size_t first =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)) *
            channels;
        const auto& data = m_image.getData();
        return {data[first], data[first + 1], data[first + 2],
                channels == 4 ? data[first + 3] : std::uint8_t{255}};
    }

private:
    engine::Image m_image;
};

} // namespace localworldtest
