/*
 * Decodes a DDS file, optionally shrinks its first image, and uploads the result to an engine
 * texture. loadImageData comes first: it fills the image set, the dimensions and the scale, and
 * for the two packed 16-bit formats with their own bilinear filter it also fills the resized
 * pixels. bindTexture then uploads those pixels if there are some, or else the first image's bytes
 * as loaded. The two steps share only the members, so a failed load leaves bindTexture nothing to
 * upload and it returns false.
 */
#include "resource/resources/DdsImageImpl.h"

#include "base/logging/Log.h"
#include "resource/dds/DdsLoader.h"
#include "resource/dds/ImageSet.h"

#include "engine/pictures/Texture.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace jqv::texture_resource_detail {

namespace {

// The bilinear weights of the four neighbours, each the product of its two factors.
struct Weights {
    // The weights add up to 1. With fx = 0.25 and fy = 0.5 they are 0.375, 0.125, 0.375 and 0.125.
    Weights(float fx, float fy)
        : topLeft((1.0f - fx) * (1.0f - fy)), topRight(fx * (1.0f - fy)), bottomLeft((1.0f - fx) * fy),
          bottomRight(fx * fy)
    {
    }

    float topLeft;
    float topRight;
    float bottomLeft;
    float bottomRight;
};

// std::round of a non-negative value below 2^23, without the library call: the fraction
// v - trunc(v) is exact there, so comparing it with one half decides as round does.
int roundNonNegative(float value)
{
    // The cast truncates, which equals rounding down only because the value is not negative: 6.5
    // gives whole = 6 and a fraction of 0.5, so the result is 7.
    const int whole = static_cast<int>(value);
    return value - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole;
}

// Blends one channel of the four neighbours and returns it unshifted. With fx = 0.5 and fy = 0,
// top values 4 and 9 give 6.5, rounded to 7. The final mask keeps the result inside its own bit
// field, so the caller can OR the channels together.
int interpolateChannel(const unsigned short pixels[4], int shift, int mask, const Weights& weights)
{
    const auto channel = [&](int index) { return static_cast<float>((pixels[index] >> shift) & mask); };
    const float value = weights.topLeft * channel(0) + weights.topRight * channel(1) +
                        weights.bottomLeft * channel(2) + weights.bottomRight * channel(3);
    return roundNonNegative(value) & mask;
}

unsigned short readPixel(const unsigned char* image, int width, int row, int column)
{
    // Rows are taken as tightly packed, two bytes a pixel, low byte first: bytes 0x34 0x12 read as
    // 0x1234. The index is computed in std::size_t so that a large image does not overflow int.
    const unsigned char* pixel =
        image + 2 * (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(column));
    return static_cast<unsigned short>(pixel[0] | (pixel[1] << 8));
}

// Only down-scaling is done; other scales still reach the texture, which reports its size by them.
// A scale so small that its inverse overflows would sample from no defined position.
bool isDownScale(float scale)
{
    return scale > 0.0f && scale < 1.0f && std::isfinite(1.0f / scale);
}

} // namespace

bool DdsImageImpl::loadImageData(std::vector<unsigned char>& bytes, float scale)
{
    m_pImages = dds::LoadFromMemory(bytes);
    // Pixels left from an earlier load would otherwise take precedence over the new image in
    // bindTexture.
    m_resizedPixels.clear();
    if (!m_pImages) {
        return false;
    }
    const dds::Dimensions dimensions = m_pImages->getDimensions();
    m_width = dimensions.width;
    m_height = dimensions.height;
    if (std::fabs(scale - 1.0f) > FLT_EPSILON) {
        // The scale is kept even when no resizing follows, because bindTexture hands it to the
        // texture along with the full-size pixels.
        m_scale = scale;
        engine::PixelFormat format;
        const bool packed16 = getPixelFormat(format) && (format == engine::PixelFormat::RGBA4444 ||
                                                         format == engine::PixelFormat::RGB5A1);
        if (packed16 && isDownScale(scale)) {
            // Rounding up keeps at least one pixel for a non-empty image: a width of 5 at scale
            // 0.5 becomes 3. resizeTexture reads these new dimensions, so they must be set before
            // the call.
            m_width = static_cast<int>(std::ceil(static_cast<float>(m_width) * scale));
            m_height = static_cast<int>(std::ceil(static_cast<float>(m_height) * scale));
            resizeTexture();
        }
    }
    return true;
}

bool DdsImageImpl::bindTexture(engine::Texture* pTexture)
{
    // The null test has to come first, as isSingleImage dereferences the image set.
    if (!m_pImages || !isSingleImage()) {
        log::push(log::Resource, log::Error, "[Texture Resource] Not supported dds image.");
        return false;
    }
    engine::PixelFormat format;
    if (!getPixelFormat(format)) {
        log::push(log::Resource, log::Error, "[Texture Resource] Not supported dds image format.");
        return false;
    }
    const void* pPixels = m_resizedPixels.data();
    // The length is in bytes, while the vector counts 16-bit pixels.
    std::size_t length = m_resizedPixels.size() * sizeof(unsigned short);
    if (m_resizedPixels.empty()) {
        const auto range = m_pImages->getImage(0, 0, 0).getImageData();
        pPixels = range.first;
        length = static_cast<std::size_t>(range.second - range.first);
    }
    const engine::Size size(static_cast<float>(m_width), static_cast<float>(m_height));
    // A null texture gives false without a log line.
    return pTexture &&
           pTexture->initWithData(pPixels, length, format, m_width, m_height, size, true, m_scale);
}

bool DdsImageImpl::isSingleImage() const
{
    // Cube maps have several faces and are refused like texture arrays.
    return !dds::IsArrayTexture(*m_pImages) && m_pImages->getFaceCount() <= 1;
}

bool DdsImageImpl::getPixelFormat(engine::PixelFormat& format) const
{
    if (!m_pImages) {
        return false;
    }
    const dds::ImageFormat& imageFormat = m_pImages->getFormat();
    const dds::PixelFormat components = imageFormat.getPixelFormat();
    // Only unsigned normalized RGB or RGBA data goes on to the bit-depth choice; on a false return
    // the output format is left unset.
    if (imageFormat.getPixelDataType() != dds::DT_NORM_UNSIGNED_INTEGER ||
        (components != dds::FMT_COLOR_RGB && components != dds::FMT_COLOR_RGBA)) {
        return false;
    }
    switch (imageFormat.getBitDepth()) {
    case dds::BD_PER_COMP_8:
        format =
            components == dds::FMT_COLOR_RGB ? engine::PixelFormat::RGB888 : engine::PixelFormat::RGBA8888;
        return true;
    case dds::BD_PACKED_32_BIT_8888:
    case dds::BD_PACKED_32_BIT_8888_REV:
        format = engine::PixelFormat::RGBA8888;
        return true;
    case dds::BD_PACKED_16_BIT_565:
    case dds::BD_PACKED_16_BIT_565_REV:
        format = engine::PixelFormat::RGB565;
        return true;
    case dds::BD_PACKED_16_BIT_5551:
    case dds::BD_PACKED_16_BIT_1555_REV:
        format = engine::PixelFormat::RGB5A1;
        return true;
    case dds::BD_PACKED_16_BIT_4444:
    case dds::BD_PACKED_16_BIT_4444_REV:
        format = engine::PixelFormat::RGBA4444;
        return true;
    default:
        return false;
    }
}

void DdsImageImpl::resizeTexture()
{
    engine::PixelFormat format;
    if (!m_pImages || !getPixelFormat(format) || m_width <= 0 || m_height <= 0) {
        return;
    }
    // Whatever is not RGBA4444 is blended as RGB5A1 below, so the caller must let only these two
    // formats through, as loadImageData does.
    const bool rgba4 = format == engine::PixelFormat::RGBA4444;
    // The source size comes from the image set, since m_width and m_height already hold the target
    // size.
    const dds::Dimensions source = m_pImages->getDimensions();
    const unsigned char* image = m_pImages->getImage(0, 0, 0).getImageData().first;
    const float step = 1.0f / m_scale;
    m_resizedPixels.assign(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), 0);
    for (int i = 0; i < m_height; ++i) {
        const int e = static_cast<int>(step * static_cast<float>(i));
        // Blending reads row e + 1, so e may be at most height - 2; a skipped row keeps the zeros
        // from assign.
        if (e >= source.height - 1) {
            continue;
        }
        const float fy = step * static_cast<float>(i) - static_cast<float>(e);
        unsigned short* row =
            m_resizedPixels.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(m_width);
        for (int j = 0; j < m_width; ++j) {
            const int f = static_cast<int>(step * static_cast<float>(j));
            // The same bound for columns: f + 1 must still lie in this row.
            if (f >= source.width - 1) {
                continue;
            }
            const float fx = step * static_cast<float>(j) - static_cast<float>(f);
            // On a source pixel the result is that pixel; the neighbours need not be read.
            if (fx == 0.0f && fy == 0.0f) {
                row[j] = readPixel(image, source.width, e, f);
                continue;
            }
            const unsigned short neighbours[4] = {
                readPixel(image, source.width, e, f), readPixel(image, source.width, e, f + 1),
                readPixel(image, source.width, e + 1, f), readPixel(image, source.width, e + 1, f + 1)};
            row[j] =
                rgba4 ? calculateColorRGBA4(neighbours, fx, fy) : calculateColorRGB5A1(neighbours, fx, fy);
        }
    }
}

// At a sample point on a source pixel (no fraction either way) the only weight is the top-left
// neighbour's, and every channel comes out as it is: the pixel itself.
unsigned short DdsImageImpl::calculateColorRGBA4(const unsigned short pixels[4], float fx, float fy)
{
    if (fx == 0.0f && fy == 0.0f) {
        return pixels[0];
    }
    const Weights weights(fx, fy);
    int result = 0;
    // Four channels of four bits each fill the 16-bit pixel.
    for (int shift : {0, 4, 8, 12}) {
        result |= interpolateChannel(pixels, shift, 0xF, weights) << shift;
    }
    return static_cast<unsigned short>(result);
}

unsigned short DdsImageImpl::calculateColorRGB5A1(const unsigned short pixels[4], float fx, float fy)
{
    if (fx == 0.0f && fy == 0.0f) {
        return pixels[0];
    }
    const Weights weights(fx, fy);
    // The lowest bit, a single-bit channel, is copied from the top-left neighbour rather than
    // blended; the three 5-bit channels start at bits 1, 6 and 11.
    int result = pixels[0] & 0x1;
    for (int shift : {1, 6, 11}) {
        result |= interpolateChannel(pixels, shift, 0x1F, weights) << shift;
    }
    return static_cast<unsigned short>(result);
}

} // namespace jqv::texture_resource_detail
