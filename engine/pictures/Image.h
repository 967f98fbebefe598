#pragma once

#include "engine/base/Ref.h"
#include "engine/pictures/PixelFormat.h"

#include <cstdint>
#include <vector>

namespace engine {

// A decoded picture: PNG (any colour type, as RGB888 or, with an alpha channel or transparency,
// RGBA8888) or JPEG (as RGB888). Rows run from the top. Data that is not a whole picture of a
// known kind, or larger than kMaxDimension on a side, is refused.
//
// `createWithImageData` autoreleases and is for the main thread. A loader thread makes its own
// with `new Image` (born with the one reference its maker owns and releases).
class Image : public Ref {
public:
    static constexpr int kMaxDimension = 8192;

    Image() = default;

    // Null when the data cannot be decoded.
    static Image* createWithImageData(const std::uint8_t* data, std::size_t size);

    bool initWithImageData(const std::uint8_t* data, std::size_t size);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    PixelFormat getPixelFormat() const { return m_format; }
    bool hasAlpha() const { return m_format == PixelFormat::RGBA8888; }
    const std::vector<std::uint8_t>& getData() const { return m_data; }

private:
    bool decodePng(const std::uint8_t* data, std::size_t size);
    bool decodeJpeg(const std::uint8_t* data, std::size_t size);

    int m_width = 0;
    int m_height = 0;
    PixelFormat m_format = PixelFormat::RGBA8888;
    std::vector<std::uint8_t> m_data;
};

} // namespace engine
