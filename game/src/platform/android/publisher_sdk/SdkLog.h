#pragma once

#include <string>

namespace QZ {

// The publisher SDK glue's and its plug-in's lines, written to the Android log directly. Secrets
// never go out whole: a token shows only its length, and an open id (which is also the account
// token) or a transaction id only its last 4 characters. Any thread.
class SdkLog {
public:
    static constexpr const char* kTag = "zamvoly-sdk-external";
    static constexpr int kGluePriority = 7;
    static constexpr int kPlugInPriority = 3;

    // A glue line: priority 7 under kTag.
    static void glue(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void print(int priority, const char* tag, const char* format, ...)
        __attribute__((format(printf, 3, 4)));

    // "<redacted n chars>".
    static std::string token(const std::string& value);
    // "****" and the last 4 characters; "****" alone for 4 characters or fewer; "" for "".
    static std::string id(const std::string& value);
};

} // namespace QZ
