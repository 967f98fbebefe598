#include "standin/jni/JniJavaCaller.h"

#include "standin/java/JniSignature.h"
#include "standin/jni/JniStrings.h"

#include <optional>

namespace standin {

namespace {

// Detaches the thread this call attached when the thread ends.
class ThreadAttachment {
public:
    ~ThreadAttachment()
    {
        if (m_pVm != nullptr) {
            m_pVm->DetachCurrentThread();
        }
    }
    void attached(JavaVM* pVm) { m_pVm = pVm; }

private:
    JavaVM* m_pVm = nullptr;
};

JavaStatus environment(JavaVM* pVm, JNIEnv*& pEnv)
{
    if (pVm == nullptr) {
        return JavaStatus::NoVm;
    }
    const jint status = pVm->GetEnv(reinterpret_cast<void**>(&pEnv), JNI_VERSION_1_4);
    if (status == JNI_OK) {
        return JavaStatus::Ok;
    }
    if (status != JNI_EDETACHED) {
        return JavaStatus::NoEnvironment;
    }
    if (pVm->AttachCurrentThread(reinterpret_cast<void**>(&pEnv), nullptr) != JNI_OK) {
        return JavaStatus::AttachFailed;
    }
    thread_local ThreadAttachment s_attachment;
    s_attachment.attached(pVm);
    return JavaStatus::Ok;
}

bool clearException(JNIEnv* pEnv)
{
    if (!pEnv->ExceptionCheck()) {
        return false;
    }
    pEnv->ExceptionClear();
    return true;
}

// The arguments as JNI values; the strings made are local references the caller deletes.
std::vector<jvalue> toJni(JNIEnv* pEnv, const JniSignature& signature, const std::vector<JValue>& arguments,
                          std::vector<jobject>& made)
{
    std::vector<jvalue> values(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& type = signature.parameters()[i];
        const JValue& argument = arguments[i];
        jvalue& value = values[i];
        if (type == "Z") {
            value.z = argument.asBoolean() ? JNI_TRUE : JNI_FALSE;
        } else if (type == "I") {
            value.i = argument.asInt();
        } else if (type == "J") {
            value.j = argument.asLong();
        } else if (type == "F") {
            value.f = argument.asFloat();
        } else if (argument.kind() == JValue::Kind::String) {
            value.l = JniStrings::toJava(pEnv, argument.asString());
            made.push_back(value.l);
        } else {
            value.l = nullptr;
        }
    }
    return values;
}

// The method's answer; `pObject` null for a static method of `pClass`.
jobject callObject(JNIEnv* pEnv, jclass pClass, jobject pObject, jmethodID pMethod, const jvalue* pArgs)
{
    return pObject ? pEnv->CallObjectMethodA(pObject, pMethod, pArgs)
                   : pEnv->CallStaticObjectMethodA(pClass, pMethod, pArgs);
}

JValue primitiveResult(JNIEnv* pEnv, jclass pClass, jobject pObject, jmethodID pMethod, char result,
                       const jvalue* pArgs)
{
    switch (result) {
    case 'Z':
        return JValue::boolean((pObject
                                    ? pEnv->CallBooleanMethodA(pObject, pMethod, pArgs)
                                    : pEnv->CallStaticBooleanMethodA(pClass, pMethod, pArgs)) == JNI_TRUE);
    case 'I':
        return JValue::integer(pObject ? pEnv->CallIntMethodA(pObject, pMethod, pArgs)
                                       : pEnv->CallStaticIntMethodA(pClass, pMethod, pArgs));
    case 'J':
        return JValue::longInteger(pObject ? pEnv->CallLongMethodA(pObject, pMethod, pArgs)
                                           : pEnv->CallStaticLongMethodA(pClass, pMethod, pArgs));
    case 'F':
        return JValue::floating(pObject ? pEnv->CallFloatMethodA(pObject, pMethod, pArgs)
                                        : pEnv->CallStaticFloatMethodA(pClass, pMethod, pArgs));
    default:
        if (pObject) {
            pEnv->CallVoidMethodA(pObject, pMethod, pArgs);
        } else {
            pEnv->CallStaticVoidMethodA(pClass, pMethod, pArgs);
        }
        return JValue();
    }
}

JValue stringArray(JNIEnv* pEnv, jobjectArray pArray)
{
    std::vector<std::string> texts;
    const jsize length = pEnv->GetArrayLength(pArray);
    for (jsize i = 0; i < length; ++i) {
        auto pText = static_cast<jstring>(pEnv->GetObjectArrayElement(pArray, i));
        texts.push_back(pText ? JniStrings::fromJava(pEnv, pText) : std::string());
        if (pText != nullptr) {
            pEnv->DeleteLocalRef(pText);
        }
    }
    return JValue::stringArray(std::move(texts));
}

JValue callByResult(JNIEnv* pEnv, jclass pClass, jobject pObject, jmethodID pMethod,
                    const std::string& result, const jvalue* pArgs)
{
    if (result.size() == 1) {
        return primitiveResult(pEnv, pClass, pObject, pMethod, result[0], pArgs);
    }
    jobject pAnswer = callObject(pEnv, pClass, pObject, pMethod, pArgs);
    // The answer of a method that threw is not read; the caller clears the exception.
    if (pEnv->ExceptionCheck() || pAnswer == nullptr) {
        if (pAnswer != nullptr) {
            pEnv->DeleteLocalRef(pAnswer);
        }
        return JValue::null();
    }
    JValue value = JValue::null();
    if (result == "Ljava/lang/String;") {
        value = JValue::string(JniStrings::fromJava(pEnv, static_cast<jstring>(pAnswer)));
    } else if (result == "[Ljava/lang/String;") {
        value = stringArray(pEnv, static_cast<jobjectArray>(pAnswer));
    }
    pEnv->DeleteLocalRef(pAnswer);
    return value;
}

// The class's getInstance answer as a global reference, or the status that stops the call.
JavaStatus singleton(JNIEnv* pEnv, jclass pClass, const std::string& classPath, jobject& pInstance)
{
    jmethodID pGetInstance =
        pEnv->GetStaticMethodID(pClass, "getInstance", JavaCaller::singletonSignature(classPath).c_str());
    if (pGetInstance == nullptr) {
        clearException(pEnv);
        return JavaStatus::MethodMissing;
    }
    jobject pLocal = pEnv->CallStaticObjectMethod(pClass, pGetInstance);
    if (clearException(pEnv)) {
        return JavaStatus::JavaException;
    }
    if (pLocal == nullptr) {
        return JavaStatus::InstanceMissing;
    }
    pInstance = pEnv->NewGlobalRef(pLocal);
    pEnv->DeleteLocalRef(pLocal);
    return JavaStatus::Ok;
}

JavaResult callWithEnvironment(JNIEnv* pEnv, const JavaCall& call, const JniSignature& signature)
{
    jclass pClass = pEnv->FindClass(call.classPath.c_str());
    if (pClass == nullptr) {
        clearException(pEnv);
        return JavaResult{JavaStatus::ClassMissing, JValue()};
    }
    jobject pInstance = nullptr;
    if (call.onSingleton) {
        const JavaStatus status = singleton(pEnv, pClass, call.classPath, pInstance);
        if (status != JavaStatus::Ok) {
            pEnv->DeleteLocalRef(pClass);
            return JavaResult{status, JValue()};
        }
    }
    jmethodID pMethod = pInstance
                            ? pEnv->GetMethodID(pClass, call.method.c_str(), call.signature.c_str())
                            : pEnv->GetStaticMethodID(pClass, call.method.c_str(), call.signature.c_str());
    JavaResult result{JavaStatus::MethodMissing, JValue()};
    if (pMethod == nullptr) {
        clearException(pEnv);
    } else {
        std::vector<jobject> made;
        const std::vector<jvalue> values = toJni(pEnv, signature, call.arguments, made);
        result.value = callByResult(pEnv, pClass, pInstance, pMethod, signature.result(), values.data());
        result.status = clearException(pEnv) ? JavaStatus::JavaException : JavaStatus::Ok;
        for (jobject pObject : made) {
            pEnv->DeleteLocalRef(pObject);
        }
    }
    if (pInstance != nullptr) {
        pEnv->DeleteGlobalRef(pInstance);
    }
    pEnv->DeleteLocalRef(pClass);
    if (!result.ok()) {
        result.value = JValue();
    }
    return result;
}

} // namespace

JavaResult JniJavaCaller::callStatic(const std::string& classPath, const std::string& method,
                                     const std::string& signature, const std::vector<JValue>& arguments)
{
    return call(JavaCall{classPath, method, signature, arguments});
}

JavaResult JniJavaCaller::call(const JavaCall& call)
{
    const std::optional<JniSignature> parsed = JniSignature::parse(call.signature);
    if (!parsed || !parsed->mismatch(call.arguments, nullptr).empty()) {
        return JavaResult{JavaStatus::MethodMissing, JValue()};
    }
    JNIEnv* pEnv = nullptr;
    const JavaStatus status = environment(m_pVm, pEnv);
    if (status != JavaStatus::Ok) {
        return JavaResult{status, JValue()};
    }
    if (call.localFrame > 0 && pEnv->PushLocalFrame(call.localFrame) != JNI_OK) {
        clearException(pEnv);
        return JavaResult{JavaStatus::JavaException, JValue()};
    }
    JavaResult result = callWithEnvironment(pEnv, call, *parsed);
    if (call.localFrame > 0) {
        pEnv->PopLocalFrame(nullptr);
    }
    return result;
}

} // namespace standin
