/*
 * Builds the bytes of a DDS picture from plain fields, whose defaults describe a 1 x 1 picture of
 * 32 bits a pixel. A factory picks the size and pixel format, chained calls or direct writes to
 * the fields adjust them, and bytes() lays out the header with the pixels behind it. Nothing
 * compares the pixels with the declared size, format or mipmap count, so a test can also make a
 * file that contradicts itself.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Writes DDS files for the tests: a 128-byte header with the customary values, then the pixels.
struct DdsFileWriter {
    static constexpr std::uint32_t kHeightFlag = 0x2;
    static constexpr std::uint32_t kMipmapFlag = 0x20000;
    static constexpr std::uint32_t kDepthFlag = 0x800000;
    static constexpr std::uint32_t kAllCubeFaces = 0xFE00;

    std::uint32_t flags = 0x1007 | kHeightFlag;
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    std::uint32_t depth = 0;
    std::uint32_t mipmapCount = 0;
    std::uint32_t pixelFlags = 0x41;
    std::string fourCharacterCode;
    std::uint32_t bitCount = 32;
    std::uint32_t masks[4] = {0xFF, 0xFF00, 0xFF0000, 0xFF000000};
    std::uint32_t caps2 = 0;
    std::vector<std::uint8_t> pixels;

    static DdsFileWriter rgba8(std::uint32_t width, std::uint32_t height)
    {
        DdsFileWriter writer;
        writer.width = width;
        writer.height = height;
        return writer;
    }

    static DdsFileWriter packed16(std::uint32_t width, std::uint32_t height,
                                  std::initializer_list<std::uint32_t> rgbaMasks)
    {
        DdsFileWriter writer;
        writer.width = width;
        writer.height = height;
        writer.pixelFlags = 0x40;
        writer.bitCount = 16;
        // At most four masks fit. Fewer leave the later defaults in place: with three, the fourth
        // stays 0xFF000000, which lies outside 16 bits.
        std::copy(rgbaMasks.begin(), rgbaMasks.end(), writer.masks);
        return writer;
    }

    static DdsFileWriter dxt(const std::string& code, std::uint32_t width, std::uint32_t height)
    {
        DdsFileWriter writer;
        writer.width = width;
        writer.height = height;
        writer.pixelFlags = 0x4;
        writer.fourCharacterCode = code;
        // Compressed blocks have no bit count or masks per pixel, so the 32-bit defaults are
        // cleared.
        writer.bitCount = 0;
        writer.masks[0] = writer.masks[1] = writer.masks[2] = writer.masks[3] = 0;
        return writer;
    }

    DdsFileWriter& withMipmaps(std::uint32_t count)
    {
        // Flag and count change together, while the levels' pixels are the caller's to add. The
        // result refers to this writer, so a chain begun on a temporary must be copied before the
        // statement ends.
        flags |= kMipmapFlag;
        mipmapCount = count;
        return *this;
    }

    DdsFileWriter& withPixels16(std::initializer_list<std::uint16_t> values)
    {
        for (std::uint16_t value : values) {
            // Low byte first: 0xF800 becomes 00 F8. A further call appends.
            pixels.push_back(static_cast<std::uint8_t>(value & 0xFF));
            pixels.push_back(static_cast<std::uint8_t>(value >> 8));
        }
        return *this;
    }

    static constexpr std::size_t kHeaderSize = 128;

    std::vector<std::uint8_t> bytes() const
    {
        // Made at its whole size: appending the pixels to a 128-byte vector trips GCC's -O3 bounds
        // analysis.
        std::vector<std::uint8_t> out(kHeaderSize + pixels.size(), 0);
        // Written low byte first, this becomes 44 53 44 20, the letters DDS and a space. Header
        // bytes that no line below sets keep their 0.
        put(out, 0, 0x20534444);
        put(out, 4, 124);
        put(out, 8, flags);
        put(out, 12, height);
        put(out, 16, width);
        put(out, 24, depth);
        put(out, 28, mipmapCount);
        put(out, 76, 32);
        put(out, 80, pixelFlags);
        // A shorter code leaves zeros behind it and a longer one is cut, so it stays within bytes
        // 84 to 87.
        for (std::size_t i = 0; i < fourCharacterCode.size() && i < 4; ++i) {
            out[84 + i] = static_cast<std::uint8_t>(fourCharacterCode[i]);
        }
        put(out, 88, bitCount);
        for (int i = 0; i < 4; ++i) {
            put(out, 92 + 4 * static_cast<std::size_t>(i), masks[i]);
        }
        put(out, 108, 0x1000);
        put(out, 112, caps2);
        std::copy(pixels.begin(), pixels.end(), out.begin() + kHeaderSize);
        return out;
    }

    // The four bytes from the offset must lie inside the vector, as no bound is checked.
    static void put(std::vector<std::uint8_t>& out, std::size_t offset, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i) {
            out[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }
};

// The bytes of pixels 0, 1, 2, ... in sequence.
inline std::vector<std::uint8_t> countingBytes(std::size_t count, std::uint8_t start = 0)
{
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Wraps after 255: a start of 250 gives 250 to 255, then 0, 1 and so on.
        bytes[i] = static_cast<std::uint8_t>(start + i);
    }
    return bytes;
}
