/*
 * Decides whether five format values fit together, stopping at the first broken rule. Compressed
 * types follow one short list of rules; the rest pass through general checks, then the
 * shared-float rule, then either the depth or the colour rules, with packed depths checked from
 * the latter. Each step returns a constant message or null for success, and later steps rely on
 * what earlier ones have ruled out.
 */
#include "resource/dds/UncheckedImageFormat.h"

#include "resource/dds/ImageFormat.h"

namespace jqv::dds {

namespace {

bool isSrgbFormat(PixelFormat format)
{
    return format == FMT_COLOR_RGB_SRGB || format == FMT_COLOR_RGBX_SRGB || format == FMT_COLOR_RGBA_SRGB;
}

bool isRgbaFormat(PixelFormat format)
{
    return format == FMT_COLOR_RGBA || format == FMT_COLOR_RGBA_SRGB;
}

bool is565(BitDepth depth)
{
    return depth == BD_PACKED_16_BIT_565 || depth == BD_PACKED_16_BIT_565_REV;
}

} // namespace

std::string UncheckedImageFormat::ValidateFormatText() const
{
    const char* failure = isCompressedType(type) ? compressedRuleFailure() : uncompressedRuleFailure();
    // Null must become an empty text here, because a std::string cannot be built from a null
    // pointer.
    return failure ? failure : "";
}

const char* UncheckedImageFormat::compressedRuleFailure() const
{
    if (order != ORDER_COMPRESSED) {
        return "Compressed types must use PixelOrder::COMPRESSED ordering.";
    }
    if (bitDepth != BD_COMPRESSED) {
        return "Compressed types must use BitDepth::COMPRESSED bitdepth.";
    }
    // Each block type stores fixed channels, so the pixel format has to match them. sRGB variants
    // pass only for BC1, BC2, BC3 and BC7, and the RGBX formats pass for none of the listed types.
    switch (type) {
    case DT_COMPRESSED_BC2:
    case DT_COMPRESSED_BC3:
    case DT_COMPRESSED_BC7:
        return isRgbaFormat(format) ? nullptr : "BC2, 3, and 7 compression must use an RGBA format.";
    case DT_COMPRESSED_BC1:
        return (format == FMT_COLOR_RGB || format == FMT_COLOR_RGB_SRGB || isRgbaFormat(format))
                   ? nullptr
                   : "BC1 compression must use an RGB or RGBA format";
    case DT_COMPRESSED_UNSIGNED_BC4:
    case DT_COMPRESSED_SIGNED_BC4:
        return format == FMT_COLOR_RED ? nullptr : "BC4 compression must use the RED format.";
    case DT_COMPRESSED_UNSIGNED_BC5:
    case DT_COMPRESSED_SIGNED_BC5:
        return format == FMT_COLOR_RG ? nullptr : "BC5 compression must use the RG format.";
    case DT_COMPRESSED_UNSIGNED_BC6H:
    case DT_COMPRESSED_SIGNED_BC6H:
        return format == FMT_COLOR_RGB ? nullptr : "BC6H compression must use the RGB format.";
    default:
        return nullptr;
    }
}

const char* UncheckedImageFormat::uncompressedRuleFailure() const
{
    // ImageFormat::getAlignByteCount divides by this value, so it must be checked before any row
    // size is worked out. Compressed types do not go through this test.
    if (!(alignment == 1 || alignment == 2 || alignment == 4 || alignment == 8)) {
        return "Alignment must be 1, 2, 4, or 8 bytes.";
    }
    if (order == ORDER_COMPRESSED) {
        return "PixelOrder::COMPRESSED can only be used with compressed types.";
    }
    if (bitDepth == BD_COMPRESSED) {
        return "BitDepth::COMPRESSED can only be used with compressed types.";
    }
    // Each comparison adds 0 or 1, so the sum counts how many of the three shared-float marks are
    // present. They are valid only together: 0 means an ordinary format, 3 a shared float, and 1
    // or 2 a mixture that is refused.
    const int sharedFloatMarks =
        (order == ORDER_RGBE) + (type == DT_SHARED_EXP_FLOAT) + (bitDepth == BD_PACKED_32_BIT_5999_REV);
    if (sharedFloatMarks != 0 && sharedFloatMarks != 3) {
        return "Shared floats must use DT_SHARED_EXP_FLOAT type, ORDER_RGBE order, and "
               "BD_PACKED_32_BIT_5999_REV bitdepth.";
    }
    // Shared floats finish here; the packed rules further on would refuse a three-component format
    // that is not 565.
    if (type == DT_SHARED_EXP_FLOAT) {
        return format == FMT_COLOR_RGB ? nullptr : "Shared floats must use RGB format.";
    }
    if (format == FMT_DEPTH || format == FMT_DEPTH_X) {
        return depthRuleFailure();
    }
    return colourRuleFailure();
}

const char* UncheckedImageFormat::depthRuleFailure() const
{
    if (order != ORDER_DEPTH_STENCIL) {
        return "Depth formats must use PixelOrder::DEPTH_STENCIL ordering.";
    }
    if (type != DT_NORM_UNSIGNED_INTEGER && type != DT_FLOAT) {
        return "Depth formats must use either unsigned normalized or floating point types.";
    }
    if (type == DT_NORM_UNSIGNED_INTEGER) {
        // Unsigned normalized depth has one layout per format: 16 bits for FMT_DEPTH and the
        // packed 248 layout for FMT_DEPTH_X.
        if (format == FMT_DEPTH && bitDepth != BD_PER_COMP_16) {
            return "PixelFormat::DEPTH format with unsigned normalized integers must use "
                   "BitDepth::PER_COMP_16";
        }
        if (format == FMT_DEPTH_X && bitDepth != BD_PACKED_32_BIT_248) {
            return "PixelFormat::DEPTH_X format with unsigned normalized integers must use "
                   "BitDepth::PACKED_32_BIT_248";
        }
        return nullptr;
    }
    // Floating-point depth is accepted only as FMT_DEPTH with 32 bits, so FMT_DEPTH_X with
    // DT_FLOAT is always refused.
    if (!(format == FMT_DEPTH && bitDepth == BD_PER_COMP_32)) {
        return "PixelDataType::FLOAT types with depth formats must use BD_PER_COMP_32 bitdepth";
    }
    return nullptr;
}

const char* UncheckedImageFormat::colourRuleFailure() const
{
    // Depth formats have already gone to depthRuleFailure, so this layout cannot be valid for
    // anything arriving here.
    if (bitDepth == BD_PACKED_32_BIT_248) {
        return "BitDepth::PACKED_32_BIT_248 can only be used with a depth format.";
    }
    if (type == DT_FLOAT && !(bitDepth == BD_PER_COMP_16 || bitDepth == BD_PER_COMP_32 ||
                              bitDepth == BD_PACKED_32_BIT_101111_REV)) {
        return "Floating-point types must use 16 or 32-bit bitdepths, or the BD_PACKED_32_BIT_101111_REV";
    }
    if (isSrgbFormat(format) && type != DT_NORM_UNSIGNED_INTEGER) {
        return "Only normalized, unsigned integers can be in the sRGB colorspace.";
    }
    // Settled before the packed rules, which allow three components only with 565 and would refuse
    // this layout.
    if (bitDepth == BD_PACKED_32_BIT_101111_REV) {
        return (type == DT_FLOAT && order == ORDER_RGBA && format == FMT_COLOR_RGB)
                   ? nullptr
                   : "The BitDepth::PACKED_32_BIT_101111_REV bitdepth can only be used with "
                     "PixelDataType::FLOAT, "
                     "PixelOrder::RGBA, and PixelFormat::COLOR_RGB.";
    }
    if (isPackedBitDepth(bitDepth)) {
        if (const char* failure = packedRuleFailure()) {
            return failure;
        }
    }
    // The comparison relies on the enum order: normalized types must stay before
    // DT_UNSIGNED_INTEGRAL, and reordering the enum would change which types are refused.
    if (bitDepth == BD_PER_COMP_32 && type < DT_UNSIGNED_INTEGRAL) {
        return "Normalized integer formats cannot be used with 32-bit per-component data.";
    }
    const int components = ImageFormat::componentCount(format);
    // This leaves one- and two-component formats with the other orders, and means that code
    // swapping the first and third channels of a BGRA image has a third channel to swap.
    if (order == ORDER_BGRA && components != 3 && components != 4) {
        return "BGRA ordering can only use 3 or 4 components.";
    }
    return nullptr;
}

const char* UncheckedImageFormat::packedRuleFailure() const
{
    if (type != DT_NORM_UNSIGNED_INTEGER && type != DT_FLOAT) {
        return "Only normalized, unsigned integers and floats can use packed bitdepths.";
    }
    // The component count has to match the layout: 565 and its reverse need three components, the
    // other packed depths need four. RGB with BD_PACKED_32_BIT_8888_REV is therefore refused,
    // while RGBA with it passes.
    switch (ImageFormat::componentCount(format)) {
    case 1:
        return "Single-component formats cannot work with packed bitdepths.";
    case 2:
        return "Non-depth two-component formats cannot work with packed bitdepths.";
    case 3:
        return is565(bitDepth)
                   ? nullptr
                   : "The only packed formats available to 3-component formats are 565 or 565_REV.";
    default:
        return is565(bitDepth) ? "Cannot use 565 or 565_REV with 4-component formats." : nullptr;
    }
}

} // namespace jqv::dds
