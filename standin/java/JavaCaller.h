#pragma once

#include "standin/java/JValue.h"

#include <string>
#include <vector>

namespace standin {

// How a call into the app's Java side ended. Anything but Ok means the method did not run, or its
// exception was cleared: the bridge gives its neutral result.
enum class JavaStatus { Ok, NoVm, NoEnvironment, AttachFailed, ClassMissing, MethodMissing, JavaException };

struct JavaResult {
    JavaStatus status = JavaStatus::NoVm;
    JValue value;

    bool ok() const { return status == JavaStatus::Ok; }
};

// The app's Java side as native code calls it: static methods by class path (slash form), method
// name and JNI signature. A JVM serves it through JNI on the device; tests and the desktop program
// serve it in C++. Any thread: each call uses the calling thread's own environment.
class JavaCaller {
public:
    virtual ~JavaCaller() = default;

    virtual JavaResult callStatic(const std::string& classPath, const std::string& method,
                                  const std::string& signature, const std::vector<JValue>& arguments) = 0;

    // The publisher SDK glue's needs: whether a class can be found, and raising a
    // java/lang/RuntimeException in the calling thread, left pending for its return to Java.
    virtual bool hasClass(const std::string& classPath) = 0;
    virtual void throwRuntimeException(const std::string& message) = 0;
};

} // namespace standin
