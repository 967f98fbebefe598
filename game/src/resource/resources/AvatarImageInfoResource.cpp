/*
 * Turns a JSON description into the image fields and builds the path of the image it names.
 * Parsing and filling happen in the loading step, through deserialize and its point and size
 * helpers; both load callbacks then drop the cached file bytes, since the fields hold what is
 * needed.
 */
#include "resource/resources/AvatarImageInfoResource.h"

#include "base/utility/JsonUtility.h"

namespace jqv {

void AvatarImageInfoResource::onLoadingAsync(std::vector<unsigned char>& data)
{
    json11::Json document;
    if (json::json11Parse<unsigned char>(document, data)) {
        deserialize(document);
    }
    releaseFileCache();
}

void AvatarImageInfoResource::onLoadComplete(std::vector<unsigned char>&)
{
    releaseFileCache();
}

void AvatarImageInfoResource::deserialize(const json11::Json& document)
{
    palette = json::getJsonS32ValueOrDefault(document["palette"], 0);
    // A missing key reads as a null value, which string_value() turns into an empty name.
    image = document["image"].string_value();
    offset = getPoint(document["offset"]);
    size = getSize(document["size"]);
    originalSize = getSize(document["originalSize"]);
}

std::string AvatarImageInfoResource::generateImagePath() const
{
    // A resource named "part/a.json" with image "b.png" gives "part/b.png"; one named "a.json"
    // gives "b.png".
    const std::size_t slash = getName().rfind('/');
    return slash == std::string::npos ? image : getName().substr(0, slash) + "/" + image;
}

engine::Vec2 AvatarImageInfoResource::getPoint(const json11::Json& value)
{
    if (value.is_null()) {
        return engine::Vec2();
    }
    return engine::Vec2(json::getJsonF32ValueOrDefault(value["x"], 0.0f),
                        json::getJsonF32ValueOrDefault(value["y"], 0.0f));
}

engine::Size AvatarImageInfoResource::getSize(const json11::Json& value)
{
    if (value.is_null()) {
        return engine::Size();
    }
    return engine::Size(json::getJsonF32ValueOrDefault(value["width"], 0.0f),
                        json::getJsonF32ValueOrDefault(value["height"], 0.0f));
}

} // namespace jqv
