#include "platform/android/jni/NativeIntent.h"

#include "platform/android/jni/JavaCall.h"
#include "system/logging/Log.h"

namespace jqv::intent {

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

bool sendSchemaToOpenApplication(const std::string& scheme, const std::string&,
                                 const std::string& packageName, const std::string& schema)
{
    const std::string uri = scheme + "://" + schema;
    log::push(log::Platform, log::Information, "intent: %s", uri.c_str());
    return openOtherAppcationActionView(packageName, uri);
}

} // namespace jqv::intent
