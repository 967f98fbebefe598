/*
 * Names the parts of a pixel format description: how values are stored, which channels exist,
 * their order and their bit layout. The two helpers classify by numeric range, so the order of the
 * enumerators is part of their logic.
 */
#pragma once

namespace jqv::dds {

// The numeric values are part of the format description the texture code compares against.
enum PixelDataType {
    DT_NORM_UNSIGNED_INTEGER = 0,
    DT_NORM_SIGNED_INTEGER = 1,
    DT_UNSIGNED_INTEGRAL = 2,
    DT_SIGNED_INTEGRAL = 3,
    DT_FLOAT = 4,
    DT_SHARED_EXP_FLOAT = 5,
    DT_COMPRESSED_BC1 = 6,
    DT_COMPRESSED_BC2 = 7,
    DT_COMPRESSED_BC3 = 8,
    DT_COMPRESSED_UNSIGNED_BC4 = 9,
    DT_COMPRESSED_SIGNED_BC4 = 10,
    DT_COMPRESSED_UNSIGNED_BC5 = 11,
    DT_COMPRESSED_SIGNED_BC5 = 12,
    DT_COMPRESSED_UNSIGNED_BC6H = 13,
    DT_COMPRESSED_SIGNED_BC6H = 14,
    DT_COMPRESSED_BC7 = 15,
};

enum PixelFormat {
    FMT_COLOR_RED = 0,
    FMT_COLOR_RG = 1,
    FMT_COLOR_RGB = 2,
    FMT_COLOR_RGBX = 3,
    FMT_COLOR_RGBA = 4,
    FMT_COLOR_RGB_SRGB = 5,
    FMT_COLOR_RGBX_SRGB = 6,
    FMT_COLOR_RGBA_SRGB = 7,
    FMT_DEPTH = 8,
    FMT_DEPTH_X = 9,
};

enum PixelOrder {
    ORDER_RGBA = 0,
    ORDER_BGRA = 1,
    ORDER_RGBE = 2,
    ORDER_DEPTH_STENCIL = 3,
    ORDER_COMPRESSED = 4,
};

// In the DDS loader's table a _REV layout puts the order's first channel in the lowest bits:
// ORDER_BGRA with 8888_REV has blue at 0xFF. Without _REV it is in the highest: ORDER_RGBA with
// 565 has red at 0xF800.
enum BitDepth {
    BD_COMPRESSED = 0,
    BD_PER_COMP_8 = 1,
    BD_PER_COMP_16 = 2,
    BD_PER_COMP_32 = 3,
    BD_PACKED_16_BIT_565 = 4,
    BD_PACKED_16_BIT_5551 = 5,
    BD_PACKED_16_BIT_4444 = 6,
    BD_PACKED_32_BIT_8888 = 7,
    BD_PACKED_32_BIT_1010102 = 8,
    BD_PACKED_32_BIT_248 = 9,
    BD_PACKED_16_BIT_565_REV = 10,
    BD_PACKED_16_BIT_1555_REV = 11,
    BD_PACKED_16_BIT_4444_REV = 12,
    BD_PACKED_32_BIT_8888_REV = 13,
    BD_PACKED_32_BIT_2101010_REV = 14,
    BD_PACKED_32_BIT_101111_REV = 15,
    BD_PACKED_32_BIT_5999_REV = 16,
};

inline bool isCompressedType(PixelDataType type)
{
    // Holds while all compressed types stay behind DT_SHARED_EXP_FLOAT.
    return type > DT_SHARED_EXP_FLOAT;
}

inline bool isPackedBitDepth(BitDepth depth)
{
    // Compressed and per-component depths have the values below this one.
    return depth >= BD_PACKED_16_BIT_565;
}

} // namespace jqv::dds
