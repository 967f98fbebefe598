// The functions the Java side calls by name. Each converts its arguments and calls the native entry
// table; with no table installed it gives the neutral result. The Java declarations are the app's:
// `nativeOnTrimMemory` answers an int (the entry's 1), `nativeIsJQVCnt` a boolean.
#include "standin/java/NativeEntries.h"
#include "standin/jni/JniStrings.h"
#include "standin/jni/JniVm.h"

#include <jni.h>

#include <optional>
#include <string>

namespace {

std::optional<std::string> optionalString(JNIEnv* pEnv, jstring text)
{
    if (text == nullptr) {
        return std::nullopt;
    }
    return standin::JniStrings::fromJava(pEnv, text);
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* pVm, void*)
{
    standin::JniVm::keep(pVm);
    return JNI_VERSION_1_4;
}

JNIEXPORT jint JNICALL Java_com_tornav_jqv_JQVActivity_nativeOnTrimMemory(JNIEnv*, jclass)
{
    const standin::NativeEntries* pEntries = standin::NativeEntries::current();
    return pEntries && pEntries->trimMemory ? pEntries->trimMemory() : 1;
}

JNIEXPORT jboolean JNICALL Java_com_tornav_jqv_JQVActivity_nativeIsJQVCnt(JNIEnv*, jclass)
{
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_com_tornav_jqv_intent_NativeIntent_nativeOnOpenURI(JNIEnv* pEnv, jclass,
                                                                               jstring uri)
{
    const standin::NativeEntries* pEntries = standin::NativeEntries::current();
    if (pEntries && pEntries->openUri) {
        pEntries->openUri(optionalString(pEnv, uri));
    }
}

JNIEXPORT jboolean JNICALL Java_com_tornav_jqv_billing_BillingProcessor_nativeOnDispatchEvent(JNIEnv* pEnv,
                                                                                              jclass,
                                                                                              jstring name,
                                                                                              jstring data)
{
    const standin::NativeEntries* pEntries = standin::NativeEntries::current();
    if (name == nullptr || !pEntries || !pEntries->billingEvent) {
        return JNI_FALSE;
    }
    return pEntries->billingEvent(standin::JniStrings::fromJava(pEnv, name), optionalString(pEnv, data))
               ? JNI_TRUE
               : JNI_FALSE;
}

JNIEXPORT void JNICALL
Java_com_tornav_jqv_location_LocationManagerContractController_nativeLocationRequestCallbackFunction(
    JNIEnv*, jclass, jboolean success, jfloat latitude, jfloat longitude)
{
    const standin::NativeEntries* pEntries = standin::NativeEntries::current();
    if (pEntries && pEntries->locationResult) {
        pEntries->locationResult(success == JNI_TRUE, latitude, longitude);
    }
}

JNIEXPORT void JNICALL
Java_com_tornav_jqv_location_LocationManagerContractController_nativeDisabledLocationServiceCallbackFunction(
    JNIEnv*, jclass)
{
    const standin::NativeEntries* pEntries = standin::NativeEntries::current();
    if (pEntries && pEntries->locationDisabled) {
        pEntries->locationDisabled();
    }
}

JNIEXPORT void JNICALL
Java_com_tornav_jqv_location_LocationManagerContractController_nativeUsedMockLocationServiceCallbackFunction(
    JNIEnv*, jclass)
{
    const standin::NativeEntries* pEntries = standin::NativeEntries::current();
    if (pEntries && pEntries->locationMock) {
        pEntries->locationMock();
    }
}

JNIEXPORT void JNICALL Java_com_tornav_jqv_push_1notification_PushNotificationContract_nativeOnRegistered(
    JNIEnv* pEnv, jclass, jint result, jstring deviceId)
{
    const standin::NativeEntries* pEntries = standin::NativeEntries::current();
    if (pEntries && pEntries->pushRegistered) {
        pEntries->pushRegistered(result, optionalString(pEnv, deviceId));
    }
}

JNIEXPORT void JNICALL Java_vardel_engine_EditBoxDialog_nativeEditBoxDismiss(JNIEnv*, jclass)
{
    const standin::NativeEntries* pEntries = standin::NativeEntries::current();
    if (pEntries && pEntries->editBoxDismiss) {
        pEntries->editBoxDismiss();
    }
}

} // extern "C"
