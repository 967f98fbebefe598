#pragma once

#include <jni.h>

#include <string>

namespace standin {

// Strings between UTF-8 and Java, through UTF-16: the JNI "UTF" functions speak modified UTF-8,
// which splits a character outside the basic plane (an emoji) into two 3-byte halves.
class JniStrings {
public:
    // A new local reference; null when the VM could not make it. Invalid UTF-8 becomes U+FFFD.
    static jstring toJava(JNIEnv* pEnv, const std::string& utf8);
    // "" for null.
    static std::string fromJava(JNIEnv* pEnv, jstring text);

    static std::u16string toUtf16(const std::string& utf8);
    static std::string toUtf8(const std::u16string& utf16);
};

} // namespace standin
