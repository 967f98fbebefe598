/*
 * Carries out Java calls through JNI. A call is first checked against its parsed signature, then
 * gets an environment for the current thread, and only then looks up the class, the optional
 * singleton and the method. Arguments become JNI values, the answer is copied into a JValue, and
 * passed objects are read back before their references go. A failure at any stage becomes a
 * JavaStatus, with the pending Java exception cleared on the way, because most JNI functions must
 * not be called while one is pending.
 */
#include "standin/jni/JniJavaCaller.h"

#include "standin/java/JObject.h"
#include "standin/java/JniSignature.h"
#include "standin/jni/JniExceptions.h"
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
        // DetachCurrentThread acts on the thread that calls it, which is why this runs from a
        // thread_local's destructor.
        if (m_pVm != nullptr) {
            m_pVm->DetachCurrentThread();
        }
    }
    void attached(JavaVM* pVm) { m_pVm = pVm; }

private:
    JavaVM* m_pVm = nullptr;
};

// On Ok, pEnv is the calling thread's environment and is valid on that thread only. On any other
// status it must not be used.
JavaStatus environment(JavaVM* pVm, JNIEnv*& pEnv)
{
    if (pVm == nullptr) {
        return JavaStatus::NoVm;
    }
    const jint status = pVm->GetEnv(reinterpret_cast<void**>(&pEnv), JNI_VERSION_1_4);
    if (status == JNI_OK) {
        return JavaStatus::Ok;
    }
    // Only a detached thread can be helped by attaching; other errors, such as an unsupported JNI
    // version, end the call.
    if (status != JNI_EDETACHED) {
        return JavaStatus::NoEnvironment;
    }
    if (pVm->AttachCurrentThread(reinterpret_cast<void**>(&pEnv), nullptr) != JNI_OK) {
        return JavaStatus::AttachFailed;
    }
    // Created only on the path that attached the thread here. A thread that Java or other code
    // attached returns earlier and so is not detached by this code.
    thread_local ThreadAttachment s_attachment;
    s_attachment.attached(pVm);
    return JavaStatus::Ok;
}

// A String[] of the texts.
jobjectArray toJavaStringArray(JNIEnv* pEnv, const std::vector<std::string>& texts)
{
    jclass pClass = pEnv->FindClass("java/lang/String");
    if (pClass == nullptr) {
        return nullptr;
    }
    jobjectArray pArray = pEnv->NewObjectArray(static_cast<jsize>(texts.size()), pClass, nullptr);
    for (std::size_t i = 0; pArray != nullptr && i < texts.size(); ++i) {
        jstring pText = JniStrings::toJava(pEnv, texts[i]);
        pEnv->SetObjectArrayElement(pArray, static_cast<jsize>(i), pText);
        // Released in each round, so a long list does not fill the VM's local reference table. The
        // array keeps its own reference to the text.
        pEnv->DeleteLocalRef(pText);
    }
    pEnv->DeleteLocalRef(pClass);
    return pArray;
}

jbyteArray toJavaBytes(JNIEnv* pEnv, const std::string& bytes)
{
    // The string is a byte container: its size counts, so zero bytes are kept, and an empty string
    // gives an empty array, not null.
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
        // put answers the value it replaced. A key given twice therefore ends with its later
        // value, and the earlier one comes back as a local reference that has to be deleted too.
        jobject pPrevious = pEnv->CallObjectMethod(pMap, pPut, pKey, pValue);
        const bool threw = clearPendingException(pEnv);
        if (pPrevious != nullptr) {
            pEnv->DeleteLocalRef(pPrevious);
        }
        pEnv->DeleteLocalRef(pKey);
        pEnv->DeleteLocalRef(pValue);
        // Checked only after the references are released. A throwing put ends the filling, and the
        // map goes on with the entries it has so far.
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
    // Each step runs only if the one before succeeded, since a failed lookup leaves an exception
    // pending. DeleteLocalRef is among the few functions allowed in that state, so one clearing at
    // the end is enough.
    jmethodID pMake = pClass != nullptr ? pEnv->GetMethodID(pClass, "<init>", "()V") : nullptr;
    jobject pMade = pMake != nullptr ? pEnv->NewObject(pClass, pMake) : nullptr;
    if (pClass != nullptr) {
        pEnv->DeleteLocalRef(pClass);
    }
    clearPendingException(pEnv);
    return pMade;
}

// An object passed in, to be read back once the method has filled it.
struct PassedObject {
    // The same local reference is also listed in `made`, which is where it gets deleted; this
    // struct does not own it.
    jobject pJava;
    // Shared with the caller's argument, so what is read into it reaches the caller.
    std::shared_ptr<JObject> pNative;
};

// The arguments as JNI values; the references made are local references the caller deletes.
std::vector<jvalue> toJni(JNIEnv* pEnv, const JniSignature& signature, const std::vector<JValue>& arguments,
                          std::vector<jobject>& made, std::vector<PassedObject>& passed)
{
    // Needs arguments that already passed JniSignature::mismatch(): the loop indexes the
    // parameters by argument number without checking the counts again.
    std::vector<jvalue> values(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& type = signature.parameters()[i];
        const JValue& argument = arguments[i];
        jvalue& value = values[i];
        // Z, I, J and F are chosen by the declared type; the later branches go by the kind of the
        // value.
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
        } else if (argument.kind() == JValue::Kind::StringArray) {
            value.l = toJavaStringArray(pEnv, argument.asStringArray());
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

// The method's answer; `pObject` null for a static method of `pClass`.
jobject callObject(JNIEnv* pEnv, jclass pClass, jobject pObject, jmethodID pMethod, const jvalue* pArgs)
{
    return pObject ? pEnv->CallObjectMethodA(pObject, pMethod, pArgs)
                   : pEnv->CallStaticObjectMethodA(pClass, pMethod, pArgs);
}

JValue primitiveResult(JNIEnv* pEnv, jclass pClass, jobject pObject, jmethodID pMethod, char result,
                       const jvalue* pArgs)
{
    // JNI has a separate call function for each return type, in an instance and a static form. If
    // the method throws, the value returned here means nothing, and callWithEnvironment() replaces
    // it.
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
        // A null element becomes an empty string, so the positions still match those of the Java
        // array.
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
    // Primitive types and void are written with one letter, while the shortest reference type,
    // such as "[J", has at least two characters.
    if (result.size() == 1) {
        return primitiveResult(pEnv, pClass, pObject, pMethod, result[0], pArgs);
    }
    jobject pAnswer = callObject(pEnv, pClass, pObject, pMethod, pArgs);
    // The answer of a method that threw is not read; the caller clears the exception.
    if (pEnv->ExceptionCheck() || pAnswer == nullptr) {
        if (pAnswer != nullptr) {
            pEnv->DeleteLocalRef(pAnswer);
        }
        // A throw and a null answer give the same value here. The exception is left pending on
        // purpose, because callWithEnvironment() tells the two apart by it.
        return JValue::null();
    }
    // Only String and String[] answers are read; an answer of another reference type leaves this
    // null value.
    JValue value = JValue::null();
    if (result == "Ljava/lang/String;") {
        value = JValue::string(JniStrings::fromJava(pEnv, static_cast<jstring>(pAnswer)));
    } else if (result == "[Ljava/lang/String;") {
        value = stringArray(pEnv, static_cast<jobjectArray>(pAnswer));
    }
    pEnv->DeleteLocalRef(pAnswer);
    return value;
}

// Reads each passed object back into the caller's once the method has filled it.
void readBack(JNIEnv* pEnv, const std::vector<PassedObject>& passed, bool returned)
{
    for (const PassedObject& object : passed) {
        // After a throw the caller's object keeps its old contents, as it does when no Java object
        // could be made for it.
        if (returned && object.pJava != nullptr) {
            JniObjectReader::read(pEnv, object.pJava, *object.pNative);
        }
    }
}

// The class's getInstance answer as a global reference, or the status that stops the call.
JavaStatus singleton(JNIEnv* pEnv, jclass pClass, const std::string& classPath, jobject& pInstance)
{
    jmethodID pGetInstance =
        pEnv->GetStaticMethodID(pClass, "getInstance", JavaCaller::singletonSignature(classPath).c_str());
    // A failed lookup returns null and also leaves an exception pending, so it is cleared before
    // returning.
    if (pGetInstance == nullptr) {
        clearPendingException(pEnv);
        return JavaStatus::MethodMissing;
    }
    jobject pLocal = pEnv->CallStaticObjectMethod(pClass, pGetInstance);
    // Tested before the null check: a method that threw also returns null, and would otherwise be
    // reported as InstanceMissing with its exception still pending.
    if (clearPendingException(pEnv)) {
        return JavaStatus::JavaException;
    }
    if (pLocal == nullptr) {
        return JavaStatus::InstanceMissing;
    }
    // From here the caller owns the global reference and must delete it. On the failing paths
    // pInstance is not touched.
    pInstance = pEnv->NewGlobalRef(pLocal);
    pEnv->DeleteLocalRef(pLocal);
    return JavaStatus::Ok;
}

// Expects arguments already checked against the signature. Once the class is found, every way out
// deletes its reference.
JavaResult callWithEnvironment(JNIEnv* pEnv, const JavaCall& call, const JniSignature& signature)
{
    jclass pClass = pEnv->FindClass(call.classPath.c_str());
    if (pClass == nullptr) {
        clearPendingException(pEnv);
        return JavaResult{JavaStatus::ClassMissing, JValue()};
    }
    // Stays null for a static call, and the steps below choose the static or the instance form by
    // that.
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
    // Starts as MethodMissing, so the failed lookup below only has to clear its exception.
    JavaResult result{JavaStatus::MethodMissing, JValue()};
    if (pMethod == nullptr) {
        clearPendingException(pEnv);
    } else {
        std::vector<jobject> made;
        std::vector<PassedObject> passed;
        const std::vector<jvalue> values = toJni(pEnv, signature, call.arguments, made, passed);
        result.value = callByResult(pEnv, pClass, pInstance, pMethod, signature.result(), values.data());
        // Cleared before readBack(), whose JNI calls are not allowed while an exception is
        // pending. This is also the one place where a throw turns into a status.
        result.status = clearPendingException(pEnv) ? JavaStatus::JavaException : JavaStatus::Ok;
        // Has to come before the loop below, because the passed objects are among the references
        // it deletes.
        readBack(pEnv, passed, result.ok());
        for (jobject pObject : made) {
            pEnv->DeleteLocalRef(pObject);
        }
    }
    if (pInstance != nullptr) {
        pEnv->DeleteGlobalRef(pInstance);
    }
    pEnv->DeleteLocalRef(pClass);
    // A failed call carries a void value, not whatever the interrupted call returned.
    if (!result.ok()) {
        result.value = JValue();
    }
    return result;
}

} // namespace

JavaResult JniJavaCaller::callStatic(const std::string& classPath, const std::string& method,
                                     const std::string& signature, const std::vector<JValue>& arguments)
{
    // Goes through call(), so a static call gets the same signature check and thread handling.
    return call(JavaCall{classPath, method, signature, arguments});
}

JavaResult JniJavaCaller::call(const JavaCall& call)
{
    const std::optional<JniSignature> parsed = JniSignature::parse(call.signature);
    // JNI itself does not check arguments against the signature, and a wrong one is undefined
    // behaviour, so a misfit is refused before the VM is touched. The result is not known yet,
    // hence the null.
    if (!parsed || !parsed->mismatch(call.arguments, nullptr).empty()) {
        return JavaResult{JavaStatus::MethodMissing, JValue()};
    }
    JNIEnv* pEnv = nullptr;
    const JavaStatus status = environment(m_pVm, pEnv);
    if (status != JavaStatus::Ok) {
        return JavaResult{status, JValue()};
    }
    // A localFrame of 0 asks for no frame. If the push fails there is no frame to pop, so only the
    // exception is cleared.
    if (call.localFrame > 0 && pEnv->PushLocalFrame(call.localFrame) != JNI_OK) {
        clearPendingException(pEnv);
        return JavaResult{JavaStatus::JavaException, JValue()};
    }
    JavaResult result = callWithEnvironment(pEnv, call, *parsed);
    if (call.localFrame > 0) {
        // Frees the local references still left in the frame. None has to survive, as the result
        // holds C++ values.
        pEnv->PopLocalFrame(nullptr);
    }
    return result;
}

bool JniJavaCaller::hasClass(const std::string& classPath)
{
    JNIEnv* pEnv = nullptr;
    // False therefore also covers a missing VM or a thread that could not be attached, not just an
    // absent class.
    if (environment(m_pVm, pEnv) != JavaStatus::Ok) {
        return false;
    }
    jclass pClass = pEnv->FindClass(classPath.c_str());
    if (pClass == nullptr) {
        clearPendingException(pEnv);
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
        clearPendingException(pEnv);
        return;
    }
    // Here the exception is meant to stay pending: Java sees it once the native method returns.
    // Until then the calling code should make no further JNI calls apart from the few allowed in
    // that state.
    pEnv->ThrowNew(pClass, message.c_str());
    pEnv->DeleteLocalRef(pClass);
}

} // namespace standin
