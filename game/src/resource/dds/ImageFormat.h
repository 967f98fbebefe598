#pragma once

#include "resource/dds/FormatEnums.h"
#include "resource/dds/UncheckedImageFormat.h"

#include <cstddef>

namespace jqv::dds {

// A validated image format: making one from values that do not go together throws
// InvalidFormatException with the validation message.
class ImageFormat {
public:
    ImageFormat(PixelDataType type, PixelFormat format, PixelOrder order, BitDepth bitDepth, int alignment);
    explicit ImageFormat(const UncheckedImageFormat& values);

    static int componentCount(PixelFormat format);

    PixelDataType getPixelDataType() const { return m_values.type; }
    PixelFormat getPixelFormat() const { return m_values.format; }
    PixelOrder getPixelOrder() const { return m_values.order; }
    BitDepth getBitDepth() const { return m_values.bitDepth; }
    int getAlignment() const { return m_values.alignment; }
    bool isCompressed() const { return isCompressedType(m_values.type); }

    // The byte count of a row, rounded up to a multiple of the alignment.
    std::size_t getAlignByteCount(std::size_t byteCount) const;

private:
    UncheckedImageFormat m_values;
};

} // namespace jqv::dds
