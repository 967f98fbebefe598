#pragma once

#include <string>

namespace jqv::nativebrowser {

// True when the URL may leave for the external browser: an http or https URL with a host and no
// control character or space. The server and the host entry name these pages, so nothing else (a
// file, an intent, a script) is handed on.
bool IsOpenableWebUrl(const std::string& url);

} // namespace jqv::nativebrowser
