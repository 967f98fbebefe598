/*
 * Converts a name prefix between the client's form and the protocol record. Categories are mapped
 * in both directions, and a value without a counterpart is logged and becomes no prefix.
 */
#include "character/NamePrefix.h"

#include "base/logging/Log.h"

#include "protocol/common.h"

#include <utility>

namespace jqv::character {

namespace {

constexpr const char* kUnknownCategory = "[ character ][ error ] unknown name prefix category.";

} // namespace

PrefixCategory convertPrefixCategory(const GmClProto::name_prefix_category_t& category)
{
    switch (category.value) {
    case GmClProto::name_prefix_category_t::OFF:
        return kPrefixCategory_None;
    case GmClProto::name_prefix_category_t::GROUP:
        return kPrefixCategory_Group;
    case GmClProto::name_prefix_category_t::CLAN:
    case GmClProto::name_prefix_category_t::FREE:
        // The text of such a record is still kept by the constructor; only its category is lost,
        // so `toProtocol` sends it back as OFF.
        log::push(log::Character, log::Error, "[ character ][ error ] unused proto name prefix category.");
        return kPrefixCategory_None;
    default:
        log::push(log::Character, log::Error, kUnknownCategory);
        return kPrefixCategory_None;
    }
}

GmClProto::name_prefix_category_t convertProtoPrefixCategory(PrefixCategory category)
{
    if (category == kPrefixCategory_None || category == kPrefixCategory_Group) {
        // The number passes through unchanged, so the client's constants have to keep the same
        // values as the protocol's OFF and GROUP.
        return GmClProto::name_prefix_category_t(category);
    }
    log::push(log::Character, log::Error, kUnknownCategory);
    return GmClProto::name_prefix_category_t(GmClProto::name_prefix_category_t::OFF);
}

NamePrefix::NamePrefix(std::string text, PrefixCategory category)
    : m_text(std::move(text)), m_category(category)
{
}

NamePrefix::NamePrefix(const GmClProto::name_prefix_t& record)
    : m_text(record.message.begin(), record.message.end()), m_category(convertPrefixCategory(record.category))
{
}

GmClProto::name_prefix_t NamePrefix::toProtocol() const
{
    // Passed as a C string, so text after an embedded zero character is not sent.
    return GmClProto::name_prefix_t(convertProtoPrefixCategory(m_category), tavol::string(m_text.c_str()));
}

} // namespace jqv::character
