/*
 * Turns PNG or JPEG bytes held in memory into packed rows of 8-bit pixels, through libpng's
 * simplified API and libjpeg. The leading bytes pick the decoder. Both decoders check the size
 * given in the header before they allocate pixels, and set width, height and format only after the
 * whole picture has been read. A call that returns false therefore leaves an image of zero size
 * without pixels.
 */
#include "engine/pictures/Image.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>
#include <png.h>

namespace engine {

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool withinLimits(std::uint32_t width, std::uint32_t height)
{
    return width > 0 && height > 0 && width <= static_cast<std::uint32_t>(Image::kMaxDimension) &&
           height <= static_cast<std::uint32_t>(Image::kMaxDimension);
}

// `base` must stay the first member: libjpeg hands back a pointer to it, and jpegFail casts that
// pointer to the whole struct to reach the jump buffer.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg does not expect error_exit to return, and its default handler ends the process. The jump
// lands in decodeJpeg, whose frame is still active because libjpeg runs only beneath it.
void jpegFail(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

void jpegIgnoreMessage(j_common_ptr)
{
}

} // namespace

Image* Image::createWithImageData(const std::uint8_t* data, std::size_t size)
{
    auto* image = new Image;
    return finishCreate(image, image->initWithImageData(data, size));
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t size)
{
    m_width = m_height = 0;
    m_data.clear();
    // The size test also lets the two-byte JPEG check below read without running past the end.
    if (!data || size < 4) {
        return false;
    }
    if (size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0) {
        return decodePng(data, size);
    }
    if (data[0] == 0xFF && data[1] == 0xD8) {
        return decodeJpeg(data, size);
    }
    return false;
}

bool Image::decodePng(const std::uint8_t* data, std::size_t size)
{
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        return false;
    }
    if (!withinLimits(png.width, png.height)) {
        png_image_free(&png);
        return false;
    }
    const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // libpng converts palette, grey and 16-bit pictures to the 8-bit layout asked for here. A 100
    // x 50 picture with alpha then takes 100 * 50 * 4 = 20000 bytes.
    png.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    m_width = static_cast<int>(png.width);
    m_height = static_cast<int>(png.height);
    m_format = alpha ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
    m_data = std::move(pixels);
    return true;
}

bool Image::decodeJpeg(const std::uint8_t* data, std::size_t size)
{
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jpegFail;
    errors.base.output_message = jpegIgnoreMessage;
    // Everything the jump can skip lives outside this frame's locals that need destruction.
    std::vector<std::uint8_t>& pixels = m_data;
    // An error in one of the libjpeg calls below comes back here with a nonzero value, so this
    // must be set before the first of them.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        pixels.clear();
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, const_cast<unsigned char*>(data), static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
        !withinLimits(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Grey pictures are widened to three bytes per pixel too, which rowBytes relies on. A colour
    // space libjpeg cannot convert to RGB, such as CMYK, ends in the jump above.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const std::size_t rowBytes = static_cast<std::size_t>(info.output_width) * 3;
    pixels.assign(rowBytes * info.output_height, 0);
    // libjpeg advances output_scanline by the rows it has delivered, so it gives both the next
    // row's offset and the end of the loop.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + rowBytes * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    // libjpeg pads a truncated or damaged stream with grey and only warns: refuse it.
    if (errors.base.num_warnings > 0) {
        jpeg_destroy_decompress(&info);
        pixels.clear();
        return false;
    }
    m_width = static_cast<int>(info.output_width);
    m_height = static_cast<int>(info.output_height);
    m_format = PixelFormat::RGB888;
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace engine
