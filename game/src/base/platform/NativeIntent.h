#pragma once

#include <string>

namespace jqv::intent {

// The URI the app was started with; "" when there is none.
std::string getCurrentUri();

// Main thread. True when the other application was opened.
bool openOtherAppcationActionView(const std::string& packageName, const std::string& uri);
// True when a downloaded description may open an application: the scheme has URI scheme syntax and
// is none of file, content and javascript, the package name has Java package syntax, and no part
// holds a control character.
bool isOpenableApplication(const std::string& scheme, const std::string& packageName,
                           const std::string& schema);
// Opens scheme + "://" + schema in the named application; logs "intent: %s" first. A description
// that is not openable is refused with a log line and opens nothing.
bool sendSchemaToOpenApplication(const std::string& scheme, const std::string& storeURL,
                                 const std::string& packageName, const std::string& schema);

} // namespace jqv::intent
