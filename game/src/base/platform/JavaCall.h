#pragma once

#include "standin/java/JavaCallers.h"

#include <optional>
#include <string>
#include <vector>

// The bridges' way into the app's Java classes: one static method by class path, name and JNI
// signature, with the neutral result (nothing, false, "") when the class or method is missing or
// the call failed. Any thread.
namespace jqv::jni {

using standin::JValue;

// Nothing when the call did not run.
std::optional<JValue> callStatic(const char* classPath, const char* method, const char* signature,
                                 const std::vector<JValue>& arguments = {});
// "" for a null answer too.
std::string callString(const char* classPath, const char* method, const char* signature,
                       const std::vector<JValue>& arguments = {});
bool callBoolean(const char* classPath, const char* method, const char* signature,
                 const std::vector<JValue>& arguments = {});

} // namespace jqv::jni
