/*
 * Hands address, subject and body to the Java method that opens the mail composer; false also
 * means that the call did not run.
 */
#include "base/platform/NativeMailer.h"

#include "base/platform/JavaCall.h"

namespace jqv::nativemailer {

bool Open(const std::string& address, const std::string& subject, const std::string& body)
{
    return jni::callBoolean(
        "com/tornav/jqv/nativemailer/NativeMailer", "open",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)Z",
        {jni::JValue::string(address), jni::JValue::string(subject), jni::JValue::string(body)});
}

} // namespace jqv::nativemailer
