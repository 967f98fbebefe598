/*
 * Maps the message kinds used by the login steps to localisation keys and looks up their text.
 */
#include "network/login/MessageText.h"

#include "system/localize/LocalizeText.h"

#include <array>

namespace jqv::login {

namespace {

// The position in the array is the kind, and the steps pass these positions as plain numbers: 2
// gives the return-to-title text, 11 the maintenance warning. Inserting or reordering entries
// would change their messages.
constexpr std::array<const char*, 12> kKeys = {
    "network_system.error_messages.disconnection.body",
    "network_system.error_messages.disconnection.retry",
    "application.return_to_title",
    "network_system.error_messages.call_hostentry.connect",
    "network_system.error_messages.call_hostentry.timeout",
    "network_system.error_messages.call_hostentry.lost_world",
    "network_system.error_messages.call_hostentry.parse",
    "network_system.error_messages.login.general",
    "network_system.error_messages.login.limited",
    "network_system.error_messages.login.not_created",
    "network_system.error_messages.login.maintenance",
    "network_system.warning_messages.maintenance",
};

} // namespace

const char* getMessageKey(int kind)
{
    // Kinds outside 0 to 11 yield an empty key rather than a read past the array;
    // GetHostentryBehavior relies on this with -1 for success.
    return kind >= 0 && kind < static_cast<int>(kKeys.size()) ? kKeys[static_cast<std::size_t>(kind)] : "";
}

std::string getMessageText(int kind)
{
    const char* key = getMessageKey(kind);
    if (*key == '\0') {
        return std::string();
    }
    const std::string& text = LocalizeText::get("system_strings", key).string_value();
    // Without the table the key itself stands in, so a pop-up never comes up blank.
    return text.empty() ? std::string(key) : text;
}

} // namespace jqv::login
