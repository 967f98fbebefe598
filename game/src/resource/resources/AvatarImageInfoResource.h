#pragma once

#include "base/json11/Json.h"
#include "resource/Resource.h"

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <string>

namespace jqv {

// The description of one avatar part image: its palette, image file (beside this file), trim
// offset and sizes. A document that does not parse leaves the defaults.
class AvatarImageInfoResource final : public Resource {
public:
    using Resource::Resource;

    void initialize() override {}
    int getType() const override { return 7; }
    void onLoadComplete(std::vector<unsigned char>& data) override;
    void onLoadingAsync(std::vector<unsigned char>& data) override;

    void deserialize(const json11::Json& document);
    // The image in this resource's directory; the image name alone when the resource has no directory.
    std::string generateImagePath() const;

    // A null value gives zero; otherwise "x" and "y", or "width" and "height", with 0 for a missing one.
    static engine::Vec2 getPoint(const json11::Json& value);
    static engine::Size getSize(const json11::Json& value);

    int palette = 0;
    std::string image;
    engine::Vec2 offset;
    engine::Size size;
    engine::Size originalSize;
};

} // namespace jqv
