#pragma once

#include "flash/resource/FlashResource.h"

#include <cstdint>
#include <memory>

namespace jqv {

class TextureResource;

// An index into a player's material list; -1 names no material.
using FlashMaterialID = std::int32_t;
constexpr FlashMaterialID kNoFlashMaterial = -1;

// What consecutive quads must share to be drawn by one call.
struct FlashMaterial {
    FlashMaterialID id = kNoFlashMaterial;
    std::shared_ptr<TextureResource> texture;
    FlashResource::BlendType blendType{};
};

} // namespace jqv
