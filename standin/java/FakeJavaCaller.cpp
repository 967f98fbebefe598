#include "standin/java/FakeJavaCaller.h"

#include "standin/java/JniSignature.h"

namespace standin {

void FakeJavaCaller::defineClass(const std::string& classPath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_classes.insert(classPath);
}

void FakeJavaCaller::define(const std::string& classPath, const std::string& method,
                            const std::string& signature, Handler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_classes.insert(classPath);
    m_methods[Key(classPath, method, signature)] = Method{std::move(handler), false};
}

void FakeJavaCaller::defineThrowing(const std::string& classPath, const std::string& method,
                                    const std::string& signature)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_classes.insert(classPath);
    m_methods[Key(classPath, method, signature)] = Method{nullptr, true};
}

bool FakeJavaCaller::findMethod(const Key& key, Method& method, JavaStatus& status) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_classes.count(std::get<0>(key)) == 0) {
        status = JavaStatus::ClassMissing;
        return false;
    }
    const auto found = m_methods.find(key);
    if (found == m_methods.end()) {
        status = JavaStatus::MethodMissing;
        return false;
    }
    method = found->second;
    return true;
}

void FakeJavaCaller::defineSingleton(const std::string& classPath, bool present)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_classes.insert(classPath);
    m_singletons[classPath] = present;
}

bool FakeJavaCaller::findSingleton(const std::string& classPath, JavaStatus& status) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_singletons.find(classPath);
    if (m_classes.count(classPath) == 0) {
        status = JavaStatus::ClassMissing;
    } else if (found == m_singletons.end()) {
        status = JavaStatus::MethodMissing;
    } else if (!found->second) {
        status = JavaStatus::InstanceMissing;
    } else {
        return true;
    }
    return false;
}

JavaResult FakeJavaCaller::callStatic(const std::string& classPath, const std::string& method,
                                      const std::string& signature, const std::vector<JValue>& arguments)
{
    return call(JavaCall{classPath, method, signature, arguments});
}

JavaResult FakeJavaCaller::call(const JavaCall& call)
{
    const std::vector<JValue>& arguments = call.arguments;
    const Key key(call.classPath, call.method, call.signature);
    const std::optional<JniSignature> parsed = JniSignature::parse(call.signature);
    if (!parsed) {
        recordMismatch(key, "is not a method signature");
        return JavaResult{JavaStatus::MethodMissing, JValue()};
    }
    const std::string badArguments = parsed->mismatch(arguments, nullptr);
    if (!badArguments.empty()) {
        recordMismatch(key, badArguments);
        return JavaResult{JavaStatus::MethodMissing, JValue()};
    }
    Method found;
    JavaStatus status = JavaStatus::Ok;
    if (call.onSingleton && !findSingleton(call.classPath, status)) {
        return JavaResult{status, JValue()};
    }
    if (!findMethod(key, found, status)) {
        return JavaResult{status, JValue()};
    }
    record(call);
    if (found.throws) {
        return JavaResult{JavaStatus::JavaException, JValue()};
    }
    JValue result = found.handler ? found.handler(arguments) : JValue();
    const std::string badResult = parsed->mismatch(arguments, &result);
    if (!badResult.empty()) {
        recordMismatch(key, badResult);
        return JavaResult{JavaStatus::MethodMissing, JValue()};
    }
    return JavaResult{JavaStatus::Ok, std::move(result)};
}

void FakeJavaCaller::record(const JavaCall& call)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(Call{call.classPath, call.method, call.signature, call.arguments,
                           std::this_thread::get_id(), call.onSingleton, call.localFrame});
}

void FakeJavaCaller::recordMismatch(const Key& key, const std::string& what)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_mismatches.push_back(std::get<0>(key) + "." + std::get<1>(key) + " " + std::get<2>(key) + ": " + what);
}

std::vector<FakeJavaCaller::Call> FakeJavaCaller::calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

void FakeJavaCaller::forgetCalls()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.clear();
}

std::vector<FakeJavaCaller::Call> FakeJavaCaller::callsOf(const std::string& method) const
{
    std::vector<Call> found;
    for (const Call& call : calls()) {
        if (call.method == method) {
            found.push_back(call);
        }
    }
    return found;
}

bool FakeJavaCaller::hasClass(const std::string& classPath)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_classes.count(classPath) != 0;
}

void FakeJavaCaller::throwRuntimeException(const std::string& message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_runtimeExceptions.push_back(message);
}

std::vector<std::string> FakeJavaCaller::runtimeExceptions() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_runtimeExceptions;
}

std::vector<std::string> FakeJavaCaller::mismatches() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mismatches;
}

} // namespace standin
