#pragma once

#include "standin/java/JValue.h"

#include <string>
#include <vector>

namespace standin {

// How a call into the app's Java side ended. Anything but Ok means the method did not run, or its
// exception was cleared: the bridge gives its neutral result.
enum class JavaStatus {
    Ok,
    NoVm,
    NoEnvironment,
    AttachFailed,
    ClassMissing,
    MethodMissing,
    JavaException,
    // The class's getInstance answered null.
    InstanceMissing
};

struct JavaResult {
    JavaStatus status = JavaStatus::NoVm;
    JValue value;

    bool ok() const { return status == JavaStatus::Ok; }
};

// One call with the JNI conventions the store, location and push bridges need.
struct JavaCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<JValue> arguments;
    // An instance method of the singleton that the class's static getInstance "()L<class>;"
    // answers; the singleton is held as a global reference for the call.
    bool onSingleton = false;
    // A local frame of this capacity around the call; 0 for none.
    int localFrame = 0;
};

// The app's Java side as native code calls it: static methods, and instance methods of a class's
// singleton, by class path (slash form), method name and JNI signature. A JVM serves it through JNI on the
// device; tests and the desktop program serve it in C++. Any thread: each call uses the calling thread's own
// environment.
class JavaCaller {
public:
    virtual ~JavaCaller() = default;

    virtual JavaResult callStatic(const std::string& classPath, const std::string& method,
                                  const std::string& signature, const std::vector<JValue>& arguments) = 0;

    // A static or a singleton's instance method, in a local frame when the call asks for one.
    virtual JavaResult call(const JavaCall& call) = 0;

    // Whether a class can be found: the publisher glue asks before its first call.
    virtual bool hasClass(const std::string& classPath) = 0;
    // Raises a java/lang/RuntimeException in the calling thread, left pending for its return to Java.
    virtual void throwRuntimeException(const std::string& message) = 0;

    // The signature of a class's getInstance.
    static std::string singletonSignature(const std::string& classPath) { return "()L" + classPath + ";"; }
};

} // namespace standin
