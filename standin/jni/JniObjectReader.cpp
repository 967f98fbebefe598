/*
 * Copies a Java object's public fields into a JObject by reflection, without knowing its class
 * beforehand. readObject() lists the fields, jniType() picks the types that are understood, and
 * readField() fetches each value. Lists lead through readElements() and readElement() back to
 * readObject(), with a depth that bounds the recursion. A field that cannot be looked up is
 * skipped, with its exception cleared, so the remaining ones are still read.
 */
#include "standin/jni/JniObjectReader.h"

#include "standin/jni/JniExceptions.h"
#include "standin/jni/JniStrings.h"

#include <memory>
#include <string>
#include <vector>

namespace standin {

namespace {

// Objects inside lists inside objects: deep enough for the SDK's records.
constexpr int kDeepest = 4;

// A text a method without arguments answers; "" when it fails.
std::string textOf(JNIEnv* pEnv, jobject pTarget, const char* classPath, const char* method)
{
    jclass pClass = pEnv->FindClass(classPath);
    jmethodID pMethod = pClass ? pEnv->GetMethodID(pClass, method, "()Ljava/lang/String;") : nullptr;
    if (pClass) {
        // The method ID is not a reference: it stays valid while the class is loaded, so the class
        // reference can go before the call.
        pEnv->DeleteLocalRef(pClass);
    }
    if (!pMethod) {
        clearPendingException(pEnv);
        return std::string();
    }
    auto pText = static_cast<jstring>(pEnv->CallObjectMethod(pTarget, pMethod));
    // The exception test stands first so that it runs even when the text is null, which is what a
    // throwing call returns.
    if (clearPendingException(pEnv) || !pText) {
        return std::string();
    }
    std::string text = JniStrings::fromJava(pEnv, pText);
    pEnv->DeleteLocalRef(pText);
    return text;
}

std::string classNameOf(JNIEnv* pEnv, jobject pObject)
{
    jclass pClass = pEnv->GetObjectClass(pObject);
    // The class object is itself the target here, so getName is looked up on java/lang/Class and
    // not on the object's own class.
    std::string name = textOf(pEnv, pClass, "java/lang/Class", "getName");
    pEnv->DeleteLocalRef(pClass);
    return name;
}

// Declared early because readElement() and readObject() call each other through the lists.
void readObject(JNIEnv* pEnv, jobject pObject, JObject& into, int depth);

JValue readElement(JNIEnv* pEnv, jobject pElement, int depth)
{
    if (!pElement) {
        return JValue::null();
    }
    jclass pString = pEnv->FindClass("java/lang/String");
    const bool isString = pString && pEnv->IsInstanceOf(pElement, pString) == JNI_TRUE;
    if (pString) {
        pEnv->DeleteLocalRef(pString);
    }
    if (isString) {
        return JValue::string(JniStrings::fromJava(pEnv, static_cast<jstring>(pElement)));
    }
    std::string name = classNameOf(pEnv, pElement);
    for (char& c : name) {
        // Reflection writes "java.util.List" where JNI's FindClass wants "java/util/List"; JObject
        // gets the JNI form as its class path.
        c = c == '.' ? '/' : c;
    }
    auto pRead = std::make_shared<JObject>(name);
    // The only place where the depth grows: a list has the depth of the object holding it, and its
    // elements are one deeper.
    readObject(pEnv, pElement, *pRead, depth + 1);
    return JValue::object(std::move(pRead));
}

JValue readElements(JNIEnv* pEnv, jobject pList, int depth)
{
    jclass pClass = pEnv->FindClass("java/util/List");
    // Looked up on the List interface, which Vector implements too, so one path serves both field
    // types. The array is a copy, so the loop does not depend on later changes to the list.
    jmethodID pToArray = pClass ? pEnv->GetMethodID(pClass, "toArray", "()[Ljava/lang/Object;") : nullptr;
    if (pClass) {
        pEnv->DeleteLocalRef(pClass);
    }
    if (!pToArray) {
        clearPendingException(pEnv);
        return JValue();
    }
    auto pArray = static_cast<jobjectArray>(pEnv->CallObjectMethod(pList, pToArray));
    if (clearPendingException(pEnv) || !pArray) {
        // A toArray that throws or answers null counts as an empty list, while a failed lookup
        // above gives a void value.
        return JValue::list({});
    }
    std::vector<JValue> elements;
    const jsize size = pEnv->GetArrayLength(pArray);
    for (jsize i = 0; i < size; ++i) {
        jobject pElement = pEnv->GetObjectArrayElement(pArray, i);
        elements.push_back(readElement(pEnv, pElement, depth));
        if (pElement) {
            pEnv->DeleteLocalRef(pElement);
        }
    }
    pEnv->DeleteLocalRef(pArray);
    return JValue::list(std::move(elements));
}

JValue readLongs(JNIEnv* pEnv, jobject pArray)
{
    const auto pLongs = static_cast<jlongArray>(pArray);
    // Read as jlong first and converted below, since jlong and std::int64_t can be different types
    // of the same size.
    std::vector<jlong> read(static_cast<std::size_t>(pEnv->GetArrayLength(pLongs)));
    if (!read.empty()) {
        pEnv->GetLongArrayRegion(pLongs, 0, static_cast<jsize>(read.size()), read.data());
    }
    return JValue::longArray(std::vector<std::int64_t>(read.begin(), read.end()));
}

// The JNI type of a field whose type has this reflected name; "" for one that is not read.
std::string jniType(const std::string& typeName)
{
    if (typeName == "int") {
        return "I";
    }
    if (typeName == "long") {
        return "J";
    }
    if (typeName == "boolean") {
        return "Z";
    }
    // Reflection already names arrays in the JNI way, so this one needs no conversion.
    if (typeName == "[J") {
        return typeName;
    }
    if (typeName == "java.lang.String" || typeName == "java.util.Vector" || typeName == "java.util.List") {
        // "java.lang.String" becomes "Ljava/lang/String;", the form GetFieldID and readReference()
        // expect.
        std::string type = "L" + typeName + ";";
        for (char& c : type) {
            c = c == '.' ? '/' : c;
        }
        return type;
    }
    return std::string();
}

JValue readReference(JNIEnv* pEnv, jobject pValue, const std::string& type, int depth)
{
    if (!pValue) {
        return JValue::null();
    }
    if (type == "Ljava/lang/String;") {
        return JValue::string(JniStrings::fromJava(pEnv, static_cast<jstring>(pValue)));
    }
    if (type == "[J") {
        return readLongs(pEnv, pValue);
    }
    // With read() starting at 0, lists are read at depths 0 to 3. An object at depth 4 still gets
    // its plain fields, but its lists become void values, which also ends the walk when objects
    // refer to each other in a circle.
    return depth < kDeepest ? readElements(pEnv, pValue, depth) : JValue();
}

void readField(JNIEnv* pEnv, jobject pObject, jclass pClass, const std::string& name, const std::string& type,
               int depth, JObject& into)
{
    jfieldID pField = pEnv->GetFieldID(pClass, name.c_str(), type.c_str());
    // getFields also lists static fields, but GetFieldID finds only instance fields. A static one
    // therefore raises an exception, which is cleared, and the field is left out.
    if (!pField) {
        clearPendingException(pEnv);
        return;
    }
    if (type == "I") {
        into.set(name, JValue::integer(pEnv->GetIntField(pObject, pField)));
    } else if (type == "J") {
        into.set(name, JValue::longInteger(pEnv->GetLongField(pObject, pField)));
    } else if (type == "Z") {
        into.set(name, JValue::boolean(pEnv->GetBooleanField(pObject, pField) == JNI_TRUE));
    } else {
        jobject pValue = pEnv->GetObjectField(pObject, pField);
        into.set(name, readReference(pEnv, pValue, type, depth));
        if (pValue) {
            pEnv->DeleteLocalRef(pValue);
        }
    }
}

void readObject(JNIEnv* pEnv, jobject pObject, JObject& into, int depth)
{
    jclass pClass = pEnv->GetObjectClass(pObject);
    jclass pClassClass = pEnv->FindClass("java/lang/Class");
    // getFields gives the public fields, inherited ones included; private and protected fields do
    // not appear.
    jmethodID pGetFields =
        pClassClass ? pEnv->GetMethodID(pClassClass, "getFields", "()[Ljava/lang/reflect/Field;") : nullptr;
    jclass pFieldClass = pEnv->FindClass("java/lang/reflect/Field");
    jmethodID pGetType =
        pFieldClass ? pEnv->GetMethodID(pFieldClass, "getType", "()Ljava/lang/Class;") : nullptr;
    auto pFields = pGetFields && pGetType
                       ? static_cast<jobjectArray>(pEnv->CallObjectMethod(pClass, pGetFields))
                       : nullptr;
    // Covers failed lookups as well as a throwing getFields. The count is then 0 and `into` gets
    // no fields.
    if (clearPendingException(pEnv)) {
        pFields = nullptr;
    }
    const jsize count = pFields ? pEnv->GetArrayLength(pFields) : 0;
    for (jsize i = 0; i < count; ++i) {
        jobject pField = pEnv->GetObjectArrayElement(pFields, i);
        const std::string name = textOf(pEnv, pField, "java/lang/reflect/Field", "getName");
        jobject pType = pEnv->CallObjectMethod(pField, pGetType);
        // An unreadable type ends as an empty string, which skips the field below.
        const std::string type = clearPendingException(pEnv) || !pType
                                     ? std::string()
                                     : jniType(textOf(pEnv, pType, "java/lang/Class", "getName"));
        if (!type.empty()) {
            readField(pEnv, pObject, pClass, name, type, depth, into);
        }
        if (pType) {
            pEnv->DeleteLocalRef(pType);
        }
        // Released in each round, so the number of live references does not grow with the number
        // of fields.
        pEnv->DeleteLocalRef(pField);
    }
    for (jobject pLocal : {static_cast<jobject>(pFields), static_cast<jobject>(pFieldClass),
                           static_cast<jobject>(pClassClass), static_cast<jobject>(pClass)}) {
        if (pLocal) {
            pEnv->DeleteLocalRef(pLocal);
        }
    }
    clearPendingException(pEnv);
}

} // namespace

void JniObjectReader::read(JNIEnv* pEnv, jobject pObject, JObject& into)
{
    // A null object leaves `into` as it was.
    if (pObject) {
        readObject(pEnv, pObject, into, 0);
    }
}

} // namespace standin
