// Reads arbitrary text as a local storage category file and as the Base64 of a stored value. A
// file merged into a setting writes a text that, read and written again, settles on a form that
// reads back to itself; decoded Base64 encodes to a text that decodes to the same bytes, and every
// decoder of it agrees.
#include "system/storage/Base64.h"
#include "system/storage/LocalStorageSetting.h"
#include "system/storage/StringSerializable.h"

#include "base/json11/Json.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Setting = jqv::LocalStorageUserAccessor::Setting;

// The written text as a value: members are written in the tree's hash order.
json11::Json written(const Setting& setting)
{
    std::string error;
    json11::Json text = json11::Json::parse(setting.toText("1.0.0"), error);
    if (!error.empty() || !text.is_object() || text[jqv::LocalStorageUserAccessor::kVersionKey] != "1.0.0") {
        std::abort();
    }
    return text;
}

json11::Json rewritten(const json11::Json& text)
{
    Setting setting("rewritten.json");
    setting.apply(text);
    return written(setting);
}

void checkCategoryFile(const std::string& text)
{
    std::string error;
    Setting setting("category.json");
    setting.apply(json11::Json::parse(text, error));
    // A node whose only children are nested version keys, which every level skips, is written as
    // an empty object; that reads back as a node without children and is written as "" from then on.
    const json11::Json twice = rewritten(written(setting));
    if (rewritten(twice) != twice) {
        std::abort();
    }
}

void checkBase64(const std::string& text)
{
    std::vector<unsigned char> bytes;
    const bool decoded = jqv::base64::Decode(text, bytes);

    unsigned char* pRaw = nullptr;
    const int rawLength = jqv::base64::base64Decode(reinterpret_cast<const unsigned char*>(text.data()),
                                                    static_cast<unsigned>(text.size()), &pRaw);
    const std::unique_ptr<unsigned char[]> raw(pRaw);
    if (decoded != (rawLength >= 0) ||
        (decoded && std::vector<unsigned char>(pRaw, pRaw + rawLength) != bytes)) {
        std::abort();
    }
    if (!decoded) {
        if (!bytes.empty()) {
            std::abort();
        }
        return;
    }
    const std::string encoded = jqv::base64::Encode(bytes.data(), static_cast<unsigned>(bytes.size()));
    std::vector<unsigned char> again;
    if (encoded.size() % 4 != 0 || !jqv::base64::Decode(encoded, again) || again != bytes) {
        std::abort();
    }

    jqv::StringSerializable value;
    value.deserialize(text);
    jqv::StringSerializable reread;
    reread.deserialize(value.serialize());
    if (value.getText() != std::string(bytes.begin(), bytes.end()) || reread.getText() != value.getText()) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkCategoryFile(text);
    checkBase64(text);
    return 0;
}
