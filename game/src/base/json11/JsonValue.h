#pragma once

#include "base/json11/Json.h"

#include <string>
#include <variant>

namespace json11 {

// The shared, never modified storage behind a Json.
class JsonValue final {
public:
    using Content = std::variant<std::monostate, double, bool, std::string, Json::array, Json::object>;

    explicit JsonValue(Content content) : m_content(std::move(content)) {}

    Json::Type type() const { return static_cast<Json::Type>(m_content.index()); }
    const Content& content() const { return m_content; }

private:
    Content m_content;
};

} // namespace json11
