/*
 * Passes reads and writes of the key-value store to static methods of one Java class.
 */
#include "base/platform/Keychain.h"

#include "base/platform/JavaCall.h"

namespace jqv::keychain {

namespace {
constexpr const char* kClass = "com/tornav/jqv/keychain/Keychain";
}

std::string Read(const std::string& key)
{
    return jni::callString(kClass, "read", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                           {jni::JValue::string(key), jni::JValue::string("")});
}

bool Write(const std::string& key, const std::string& value)
{
    // False covers both a refusal by Java and a call that did not run, so a caller can't tell them
    // apart.
    return jni::callBoolean(kClass, "write", "(Ljava/lang/String;Ljava/lang/String;)Z",
                            {jni::JValue::string(key), jni::JValue::string(value)});
}

} // namespace jqv::keychain
