#pragma once

#include <cstddef>
#include <string>

namespace jqv::chat {

constexpr int kDefaultGroupDescriptionLength = 50;

// The most characters of a group description: "chatOption.group_attribute_setting.description_max_length"
// of the "chat_option" table, or 50 without it.
int groupDescriptionMaxLength();

// An entered description as the group keeps it: line feeds, carriage returns and tabs removed, then
// cut to `limit` UTF-8 characters. An invalid lead byte is logged and ends the count; a sequence cut
// short by the end of the text counts as one character and ends it too, so nothing past the end is
// read and only whole sequences are kept.
std::string cutGroupDescription(const std::string& text, int limit);

} // namespace jqv::chat
