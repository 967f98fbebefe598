#pragma once

#include <string>

namespace GmClProto {
class name_prefix_t;
class name_prefix_category_t;
} // namespace GmClProto

namespace jqv::character {

// 0 no prefix, 1 a chat group's name.
using PrefixCategory = int;
constexpr PrefixCategory kPrefixCategory_None = 0;
constexpr PrefixCategory kPrefixCategory_Group = 1;

// The protocol's categories the client shows; the others become no prefix, logged.
PrefixCategory convertPrefixCategory(const GmClProto::name_prefix_category_t& category);
GmClProto::name_prefix_category_t convertProtoPrefixCategory(PrefixCategory category);

// The short text shown before a player's name on the field.
class NamePrefix {
public:
    NamePrefix() = default;
    NamePrefix(std::string text, PrefixCategory category);
    explicit NamePrefix(const GmClProto::name_prefix_t& record);

    bool operator==(const NamePrefix& other) const
    {
        return m_category == other.m_category && m_text == other.m_text;
    }
    bool operator!=(const NamePrefix& other) const { return !(*this == other); }

    GmClProto::name_prefix_t toProtocol() const;

    const std::string& getText() const { return m_text; }
    PrefixCategory getCategory() const { return m_category; }

private:
    std::string m_text;
    PrefixCategory m_category = kPrefixCategory_None;
};

} // namespace jqv::character
