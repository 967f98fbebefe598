#pragma once

#include "standin/java/JavaCaller.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace standin {

// A Java side made of C++ handlers keyed by (class, method, signature). A class that was never
// defined is missing; a defined class without the method gives MethodMissing. Every call is checked
// against its JNI signature (the arguments going in, the handler's answer coming out); a call that
// does not fit is recorded as a mismatch and answers MethodMissing, so a mistyped bridge is caught
// without a JVM. Any thread.
class FakeJavaCaller : public JavaCaller {
public:
    using Handler = std::function<JValue(const std::vector<JValue>& arguments)>;

    struct Call {
        std::string classPath;
        std::string method;
        std::string signature;
        std::vector<JValue> arguments;
        std::thread::id thread;
        bool onSingleton = false;
        int localFrame = 0;
    };

    void defineClass(const std::string& classPath);
    // Defines the class too. A second definition of the same method replaces the first.
    void define(const std::string& classPath, const std::string& method, const std::string& signature,
                Handler handler);
    // The method runs and then ends with a Java exception, which the caller clears.
    void defineThrowing(const std::string& classPath, const std::string& method,
                        const std::string& signature);

    // The class's getInstance: answering an instance, or null when `present` is false. Instance
    // methods are defined with `define` like static ones.
    void defineSingleton(const std::string& classPath, bool present = true);

    JavaResult callStatic(const std::string& classPath, const std::string& method,
                          const std::string& signature, const std::vector<JValue>& arguments) override;
    JavaResult call(const JavaCall& call) override;
    bool hasClass(const std::string& classPath) override;
    // Recorded with the raising thread; nothing is thrown.
    void throwRuntimeException(const std::string& message) override;

    std::vector<Call> calls() const;
    // Forgets the calls recorded so far, so that a long run's record stays small.
    void forgetCalls();
    // The calls of one method, in order.
    std::vector<Call> callsOf(const std::string& method) const;
    // One line for each call that did not fit its signature.
    std::vector<std::string> mismatches() const;
    // The messages of the runtime exceptions raised, in order.
    std::vector<std::string> runtimeExceptions() const;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    struct Method {
        Handler handler;
        bool throws = false;
    };

    bool findMethod(const Key& key, Method& method, JavaStatus& status) const;
    bool findSingleton(const std::string& classPath, JavaStatus& status) const;
    void record(const JavaCall& call);
    void recordMismatch(const Key& key, const std::string& what);

    mutable std::mutex m_mutex; // Guards every member below.
    std::set<std::string> m_classes;
    std::map<Key, Method> m_methods;
    std::map<std::string, bool> m_singletons;
    std::vector<Call> m_calls;
    std::vector<std::string> m_mismatches;
    std::vector<std::string> m_runtimeExceptions;
};

} // namespace standin
