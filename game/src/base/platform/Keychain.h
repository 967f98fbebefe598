#pragma once

#include <string>

// The app's secure key-value store. Values are secrets (the hand-over code): never logged.
namespace jqv::keychain {

// "" when the key is absent or the Java side is missing.
std::string Read(const std::string& key);
// True when the Java side stored it.
bool Write(const std::string& key, const std::string& value);

} // namespace jqv::keychain
