/*
 * Reads the URI the app was started with and opens other applications through Java.
 * sendSchemaToOpenApplication is the checked way out: it tests the description with
 * isOpenableApplication, joins scheme and schema into a URI, logs it and calls
 * openOtherAppcationActionView. The helpers at the top judge the text character by character, and
 * one failed test refuses the whole description.
 */
#include "base/platform/NativeIntent.h"

#include "base/logging/Log.h"
#include "base/platform/JavaCall.h"

#include <algorithm>
#include <cctype>

namespace jqv::intent {
namespace {

// Plain ranges rather than std::isalpha, whose answer depends on the locale and which is undefined
// for negative char values.
bool isAsciiLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool isAsciiDigit(char character)
{
    return character >= '0' && character <= '9';
}

bool hasControlCharacter(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char character) {
        // std::iscntrl is undefined for negative values, which bytes of UTF-8 text can be where
        // char is signed; hence the cast.
        return std::iscntrl(static_cast<unsigned char>(character)) != 0;
    });
}

// ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ), as URIs spell schemes.
bool isSchemeSyntax(const std::string& scheme)
{
    return !scheme.empty() && isAsciiLetter(scheme.front()) &&
           std::all_of(scheme.begin(), scheme.end(), [](char character) {
               return isAsciiLetter(character) || isAsciiDigit(character) || character == '+' ||
                      character == '-' || character == '.';
           });
}

bool isRefusedScheme(std::string scheme)
{
    // Schemes are compared without regard to case, so "File" is refused like "file".
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](char character) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    });
    return scheme == "file" || scheme == "content" || scheme == "javascript";
}

// Dot-separated identifiers of letters, digits and "_", none starting with a digit.
bool isPackageSyntax(const std::string& packageName)
{
    std::size_t start = 0;
    // The bound includes size() so that an empty last part is seen: "com." reaches start 4 with
    // end 4 and is refused, as is an empty name. "com.a" moves start from 0 to 4 to 6 and passes.
    while (start <= packageName.size()) {
        const std::size_t end = std::min(packageName.find('.', start), packageName.size());
        if (end == start || isAsciiDigit(packageName[start])) {
            return false;
        }
        for (std::size_t at = start; at < end; ++at) {
            const char character = packageName[at];
            if (!isAsciiLetter(character) && !isAsciiDigit(character) && character != '_') {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

} // namespace

std::string getCurrentUri()
{
    return jni::callString("com/tornav/jqv/intent/NativeIntent", "getCurrentURI", "()Ljava/lang/String;");
}

bool openOtherAppcationActionView(const std::string& packageName, const std::string& uri)
{
    return jni::callBoolean("com/tornav/jqv/application/ApplicationUtility", "openOtherAppcationActionView",
                            "(Ljava/lang/String;Ljava/lang/String;)Z",
                            {jni::JValue::string(packageName), jni::JValue::string(uri)});
}

bool isOpenableApplication(const std::string& scheme, const std::string& packageName,
                           const std::string& schema)
{
    return isSchemeSyntax(scheme) && !isRefusedScheme(scheme) && isPackageSyntax(packageName) &&
           !hasControlCharacter(schema);
}

bool sendSchemaToOpenApplication(const std::string& scheme, const std::string&,
                                 const std::string& packageName, const std::string& schema)
{
    if (!isOpenableApplication(scheme, packageName, schema)) {
        log::push(log::Platform, log::Error, "intent: refused the application description");
        return false;
    }
    const std::string uri = scheme + "://" + schema;
    // Logged only after the check, so the URI in this line holds no control characters.
    log::push(log::Platform, log::Information, "intent: %s", uri.c_str());
    return openOtherAppcationActionView(packageName, uri);
}

} // namespace jqv::intent
