#pragma once

#include <string>

// The application's names, versions and directories, read from the app's Java helper once at
// start-up and served to the rest of the game. Before Initialize every text is empty and the number
// 0. The directories end with "/": users append their relative names directly.
namespace jqv::application {

// Main thread, first thing at start-up.
void Initialize();

// Any thread, after Initialize.
std::string GetPackageName();
std::string GetStoreVersion();
std::string GetServiceVersion();
int GetServiceVersionInt();
std::string GetDataDirectory();
std::string GetCacheDirectory();
std::string GetTmpDirectory();

// Ask the Java side at every call; "" when the method is missing.
std::string GetPackageName_();
std::string GetStoreVersion_();
std::string GetServiceVersion_();
int GetServiceVersionInt_();
std::string GetDataDirectory_();
std::string GetCacheDirectory_();
std::string GetTmpDirectory_();

// The version text's leading decimal integer (white space, an optional sign, digits), clamped to
// the int range; 0 when the text has no such digits.
int ParseServiceVersion(const std::string& version);

// Asks the Java side to end the app; nothing when the method is missing.
void Exit();

} // namespace jqv::application
