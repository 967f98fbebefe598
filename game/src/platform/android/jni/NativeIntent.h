#pragma once

#include <string>

namespace jqv::intent {

// The URI the app was started with; "" when there is none.
std::string getCurrentUri();

// Main thread. True when the other application was opened.
bool openOtherAppcationActionView(const std::string& packageName, const std::string& uri);
// Opens scheme + "://" + schema in the named application; logs "intent: %s" first.
bool sendSchemaToOpenApplication(const std::string& scheme, const std::string& storeURL,
                                 const std::string& packageName, const std::string& schema);

} // namespace jqv::intent
