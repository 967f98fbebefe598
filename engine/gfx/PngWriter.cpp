/*
 * Encodes a picture to PNG in memory with libpng's simplified API, then puts the bytes in a file,
 * so an encoding failure never creates or truncates one.
 */
#include "engine/gfx/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <cstring>

namespace engine::gfx {

namespace {

bool describe(png_image& image, int width, int height, const std::vector<std::uint8_t>& rgba)
{
    // The signs are tested first, since a negative int would turn into a huge size_t; a 2 x 2
    // picture needs 16 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return false;
    }
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    return true;
}

} // namespace

std::vector<std::uint8_t> PngWriter::encode(int width, int height, const std::vector<std::uint8_t>& rgba)
{
    png_image image;
    if (!describe(image, width, height, rgba)) {
        return {};
    }
    // With no buffer the first call only works out the size; the second writes and sets size to
    // the bytes used.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
        return {};
    }
    std::vector<std::uint8_t> encoded(size);
    if (!png_image_write_to_memory(&image, encoded.data(), &size, 0, rgba.data(), 0, nullptr)) {
        return {};
    }
    encoded.resize(size);
    return encoded;
}

bool PngWriter::write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba)
{
    const std::vector<std::uint8_t> encoded = encode(width, height, rgba);
    if (encoded.empty()) {
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    const bool written = std::fwrite(encoded.data(), 1, encoded.size(), file) == encoded.size();
    // Closing flushes buffered bytes, so its failure counts as a failed write.
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

} // namespace engine::gfx
