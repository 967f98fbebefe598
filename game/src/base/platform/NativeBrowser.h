#pragma once

#include <string>

namespace jqv::nativebrowser {

// Opens the page in the external browser; true when it was opened. Only http and https URLs with a
// host go out: anything else logs "refused url scheme" and answers false.
bool Open(const std::string& url);

} // namespace jqv::nativebrowser
