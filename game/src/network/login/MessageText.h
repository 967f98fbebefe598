#pragma once

#include <string>

namespace jqv::login {

// The text of table "system_strings" for a kind of login message (0 to 11), or its key when the
// table has none; empty for another kind.
std::string getMessageText(int kind);
const char* getMessageKey(int kind);

} // namespace jqv::login
