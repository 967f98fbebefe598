#pragma once

#include <string>

namespace jqv::nativemailer {

// Opens the mail composer; true when it opened. The body may hold the hand-over code: never logged.
bool Open(const std::string& address, const std::string& subject, const std::string& body);

} // namespace jqv::nativemailer
