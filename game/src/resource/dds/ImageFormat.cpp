/*
 * Checks the five format values once, at construction, and then serves them read-only, so code
 * holding an ImageFormat need not validate again.
 */
#include "resource/dds/ImageFormat.h"

#include "resource/dds/InvalidFormatException.h"

namespace jqv::dds {

ImageFormat::ImageFormat(PixelDataType type, PixelFormat format, PixelOrder order, BitDepth bitDepth,
                         int alignment)
    : ImageFormat(UncheckedImageFormat{type, format, order, bitDepth, alignment})
{
}

// The four-argument rules live in UncheckedImageFormat; a non-empty text from it means rejection,
// and the exception leaves no object behind.
ImageFormat::ImageFormat(const UncheckedImageFormat& values) : m_values(values)
{
    const std::string failure = values.ValidateFormatText();
    if (!failure.empty()) {
        throw InvalidFormatException(failure);
    }
}

int ImageFormat::componentCount(PixelFormat format)
{
    switch (format) {
    case FMT_COLOR_RED:
    case FMT_DEPTH:
        return 1;
    case FMT_COLOR_RG:
    case FMT_DEPTH_X:
        return 2;
    case FMT_COLOR_RGB:
    case FMT_COLOR_RGB_SRGB:
        return 3;
    case FMT_COLOR_RGBX:
    case FMT_COLOR_RGBA:
    case FMT_COLOR_RGBX_SRGB:
    case FMT_COLOR_RGBA_SRGB:
        return 4;
    }
    // Reached only for a value outside the listed formats.
    return 0;
}

std::size_t ImageFormat::getAlignByteCount(std::size_t byteCount) const
{
    const std::size_t alignment = static_cast<std::size_t>(m_values.alignment);
    // With alignment 4, 9 bytes give (9 + 3) / 4 * 4 = 12, while 12 stays 12. Uncompressed formats
    // are validated to an alignment of 1, 2, 4 or 8.
    return (byteCount + alignment - 1) / alignment * alignment;
}

} // namespace jqv::dds
