#include "standin/jni/JniJavaCaller.h"

#include "standin/java/JObject.h"
#include "standin/java/JniSignature.h"
#include "standin/jni/JniObjectReader.h"
#include "standin/jni/JniStrings.h"

#include <memory>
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

jbyteArray toJavaBytes(JNIEnv* pEnv, const std::string& bytes)
{
    const auto length = static_cast<jsize>(bytes.size());
    jbyteArray pArray = pEnv->NewByteArray(length);
    if (pArray != nullptr) {
        pEnv->SetByteArrayRegion(pArray, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    }
    return pArray;
}

// A java/util/HashMap with the entries put in their order.
jobject toJavaMap(JNIEnv* pEnv, const std::vector<std::pair<std::string, std::string>>& entries)
{
    jclass pClass = pEnv->FindClass("java/util/HashMap");
    if (pClass == nullptr) {
        return nullptr;
    }
    jmethodID pMake = pEnv->GetMethodID(pClass, "<init>", "()V");
    jmethodID pPut =
        pEnv->GetMethodID(pClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    jobject pMap = pMake != nullptr && pPut != nullptr ? pEnv->NewObject(pClass, pMake) : nullptr;
    for (std::size_t i = 0; pMap != nullptr && i < entries.size(); ++i) {
        jstring pKey = JniStrings::toJava(pEnv, entries[i].first);
        jstring pValue = JniStrings::toJava(pEnv, entries[i].second);
        jobject pPrevious = pEnv->CallObjectMethod(pMap, pPut, pKey, pValue);
        const bool threw = clearException(pEnv);
        if (pPrevious != nullptr) {
            pEnv->DeleteLocalRef(pPrevious);
        }
        pEnv->DeleteLocalRef(pKey);
        pEnv->DeleteLocalRef(pValue);
        if (threw) {
            break;
        }
    }
    pEnv->DeleteLocalRef(pClass);
    return pMap;
}

// A new object of the class made with its constructor without arguments; null when there is none.
jobject toJavaObject(JNIEnv* pEnv, const JObject& object)
{
    jclass pClass = pEnv->FindClass(object.classPath().c_str());
    jmethodID pMake = pClass != nullptr ? pEnv->GetMethodID(pClass, "<init>", "()V") : nullptr;
    jobject pMade = pMake != nullptr ? pEnv->NewObject(pClass, pMake) : nullptr;
    if (pClass != nullptr) {
        pEnv->DeleteLocalRef(pClass);
    }
    clearException(pEnv);
    return pMade;
}

// An object passed in, to be read back once the method has filled it.
struct PassedObject {
    jobject pJava;
    std::shared_ptr<JObject> pNative;
};

// The arguments as JNI values; the references made are local references the caller deletes.
std::vector<jvalue> toJni(JNIEnv* pEnv, const JniSignature& signature, const std::vector<JValue>& arguments,
                          std::vector<jobject>& made, std::vector<PassedObject>& passed)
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
        } else if (argument.kind() == JValue::Kind::Bytes) {
            value.l = toJavaBytes(pEnv, argument.asBytes());
            made.push_back(value.l);
        } else if (argument.kind() == JValue::Kind::StringMap) {
            value.l = toJavaMap(pEnv, argument.asStringMap());
            made.push_back(value.l);
        } else if (argument.kind() == JValue::Kind::Object) {
            value.l = toJavaObject(pEnv, *argument.asObject());
            made.push_back(value.l);
            passed.push_back(PassedObject{value.l, argument.asObject()});
        } else {
            value.l = nullptr;
        }
    }
    return values;
}

JValue callByResult(JNIEnv* pEnv, jclass pClass, jmethodID pMethod, const std::string& result,
                    const jvalue* pArgs)
{
    if (result == "V") {
        pEnv->CallStaticVoidMethodA(pClass, pMethod, pArgs);
        return JValue();
    }
    if (result == "Z") {
        return JValue::boolean(pEnv->CallStaticBooleanMethodA(pClass, pMethod, pArgs) == JNI_TRUE);
    }
    if (result == "I") {
        return JValue::integer(pEnv->CallStaticIntMethodA(pClass, pMethod, pArgs));
    }
    if (result == "J") {
        return JValue::longInteger(pEnv->CallStaticLongMethodA(pClass, pMethod, pArgs));
    }
    if (result == "F") {
        return JValue::floating(pEnv->CallStaticFloatMethodA(pClass, pMethod, pArgs));
    }
    jobject pObject = pEnv->CallStaticObjectMethodA(pClass, pMethod, pArgs);
    // The answer of a method that threw is not read; the caller clears the exception.
    if (pEnv->ExceptionCheck() || pObject == nullptr) {
        if (pObject != nullptr) {
            pEnv->DeleteLocalRef(pObject);
        }
        return JValue::null();
    }
    JValue value = result == "Ljava/lang/String;"
                       ? JValue::string(JniStrings::fromJava(pEnv, static_cast<jstring>(pObject)))
                       : JValue::null();
    pEnv->DeleteLocalRef(pObject);
    return value;
}

} // namespace

JavaResult JniJavaCaller::callStatic(const std::string& classPath, const std::string& method,
                                     const std::string& signature, const std::vector<JValue>& arguments)
{
    const std::optional<JniSignature> parsed = JniSignature::parse(signature);
    if (!parsed || !parsed->mismatch(arguments, nullptr).empty()) {
        return JavaResult{JavaStatus::MethodMissing, JValue()};
    }
    JNIEnv* pEnv = nullptr;
    const JavaStatus status = environment(m_pVm, pEnv);
    if (status != JavaStatus::Ok) {
        return JavaResult{status, JValue()};
    }
    jclass pClass = pEnv->FindClass(classPath.c_str());
    if (pClass == nullptr) {
        clearException(pEnv);
        return JavaResult{JavaStatus::ClassMissing, JValue()};
    }
    jmethodID pMethod = pEnv->GetStaticMethodID(pClass, method.c_str(), signature.c_str());
    if (pMethod == nullptr) {
        clearException(pEnv);
        pEnv->DeleteLocalRef(pClass);
        return JavaResult{JavaStatus::MethodMissing, JValue()};
    }
    std::vector<jobject> made;
    std::vector<PassedObject> passed;
    const std::vector<jvalue> values = toJni(pEnv, *parsed, arguments, made, passed);
    JValue result = callByResult(pEnv, pClass, pMethod, parsed->result(), values.data());
    const bool threw = clearException(pEnv);
    for (const PassedObject& object : passed) {
        if (!threw && object.pJava != nullptr) {
            JniObjectReader::read(pEnv, object.pJava, *object.pNative);
        }
    }
    for (jobject pObject : made) {
        pEnv->DeleteLocalRef(pObject);
    }
    pEnv->DeleteLocalRef(pClass);
    if (threw) {
        return JavaResult{JavaStatus::JavaException, JValue()};
    }
    return JavaResult{JavaStatus::Ok, std::move(result)};
}

bool JniJavaCaller::hasClass(const std::string& classPath)
{
    JNIEnv* pEnv = nullptr;
    if (environment(m_pVm, pEnv) != JavaStatus::Ok) {
        return false;
    }
    jclass pClass = pEnv->FindClass(classPath.c_str());
    if (pClass == nullptr) {
        clearException(pEnv);
        return false;
    }
    pEnv->DeleteLocalRef(pClass);
    return true;
}

void JniJavaCaller::throwRuntimeException(const std::string& message)
{
    JNIEnv* pEnv = nullptr;
    if (environment(m_pVm, pEnv) != JavaStatus::Ok) {
        return;
    }
    jclass pClass = pEnv->FindClass("java/lang/RuntimeException");
    if (pClass == nullptr) {
        clearException(pEnv);
        return;
    }
    pEnv->ThrowNew(pClass, message.c_str());
    pEnv->DeleteLocalRef(pClass);
}

} // namespace standin
