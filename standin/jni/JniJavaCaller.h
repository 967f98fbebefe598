#pragma once

#include "standin/java/JavaCaller.h"

#include <jni.h>

namespace standin {

// The Java caller over a real VM: each call runs with the calling thread's environment (a thread
// the VM does not know is attached once and detached when it ends), and deletes every local
// reference it made. A Java exception, or one a failed lookup left pending, is cleared. An object
// passed in is made anew of its class and read back into the caller's once the method returns, as a
// Java method fills its out-object. Any thread.
class JniJavaCaller : public JavaCaller {
public:
    explicit JniJavaCaller(JavaVM* pVm) : m_pVm(pVm) {}

    JavaResult callStatic(const std::string& classPath, const std::string& method,
                          const std::string& signature, const std::vector<JValue>& arguments) override;
    JavaResult call(const JavaCall& call) override;
    bool hasClass(const std::string& classPath) override;
    void throwRuntimeException(const std::string& message) override;

private:
    JavaVM* m_pVm;
};

} // namespace standin
