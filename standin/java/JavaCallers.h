#pragma once

#include "standin/java/JavaCaller.h"

#include <memory>

namespace standin {

// The Java side the bridges call: installed by the program (the desktop side, a JVM's JNI caller)
// or a test before the first call; none installed means every call ends with NoVm. Any thread: a
// caller keeps the side it took alive for the length of its call.
class JavaCallers {
public:
    static void install(std::shared_ptr<JavaCaller> pCaller);
    static std::shared_ptr<JavaCaller> current();

    static JavaResult callStatic(const std::string& classPath, const std::string& method,
                                 const std::string& signature, const std::vector<JValue>& arguments = {});
    static JavaResult call(const JavaCall& call);
};

} // namespace standin
