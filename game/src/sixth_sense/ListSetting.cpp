/*
 * Turns a list's filter name, sort name and sort mode into base64 JSON text and back. The
 * constructor fills in the UI defaults, which deserialize() replaces once the text has parsed. One
 * table serves both directions of the mode conversion, so a written mode reads back as the same
 * mode.
 */
#include "sixth_sense/ListSetting.h"

#include "sixth_sense/ui/ui_common.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "system/storage/Base64.h"

#include <array>
#include <vector>

namespace jqv::sixth_sense {
namespace {

using Mode = ListSetting::Sort::Mode;

constexpr std::array<std::pair<Mode, const char*>, 2> kModes{
    {{Mode::Less, "less"}, {Mode::Greater, "greater"}}};

std::string modeName(Mode mode)
{
    for (const auto& [entry, name] : kModes) {
        if (entry == mode) {
            return name;
        }
    }
    return {};
}

} // namespace

std::pair<ListSetting::Sort::Mode, std::string> convertSortMode(const std::string& name)
{
    for (const auto& [mode, entry] : kModes) {
        if (name == entry) {
            return {mode, entry};
        }
    }
    return {Mode::Less, {}};
}

ListSetting::ListSetting()
    : m_filter{ui_common::getDefaultFilterName()},
      m_sort{ui_common::getDefaultSortName(), convertSortMode(ui_common::getDefaultSortModeName()).first}
{
}

std::string ListSetting::serialize() const
{
    // A filter "a" and a sort "level" in mode Greater become {"filter": {"type": "a"}, "sort":
    // {"mode": "greater", "type": "level"}} before the encoding.
    const json11::Json json = json11::Json::object{
        {"filter", json11::Json::object{{"type", m_filter.name}}},
        {"sort", json11::Json::object{{"mode", modeName(m_sort.mode)}, {"type", m_sort.name}}},
    };
    const std::string text = json.dump();
    return base64::Encode(text.data(), static_cast<unsigned>(text.size()));
}

void ListSetting::deserialize(const std::string& text)
{
    std::vector<unsigned char> bytes;
    base64::Decode(text, bytes);
    std::string error;
    const json11::Json json = json11::Json::parse(std::string(bytes.begin(), bytes.end()), error);
    if (!error.empty() || json.is_null()) {
        log::push(log::SixthSense, log::Error, "sixth_sense::ListSetting::deserialize(): " + error);
        return;
    }
    // json11 gives an empty string for an absent key, so from here a missing name replaces the
    // default with "" and a missing mode becomes Less.
    m_filter.name = json["filter"]["type"].string_value();
    m_sort.name = json["sort"]["type"].string_value();
    m_sort.mode = convertSortMode(json["sort"]["mode"].string_value()).first;
}

} // namespace jqv::sixth_sense
