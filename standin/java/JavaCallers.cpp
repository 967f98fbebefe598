/*
 * Forwards Java calls to one process-wide caller that can be replaced while the program runs. Both
 * call forms fetch it through current(), which copies the shared pointer under the mutex. The Java
 * call itself then runs unlocked, so a slow call holds up neither other calls nor install().
 */
#include "standin/java/JavaCallers.h"

#include <mutex>

namespace standin {

namespace {

std::mutex& callerMutex()
{
    // Guards installedCaller().
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<JavaCaller>& installedCaller()
{
    static std::shared_ptr<JavaCaller> s_pCaller;
    return s_pCaller;
}

} // namespace

void JavaCallers::install(std::shared_ptr<JavaCaller> pCaller)
{
    std::lock_guard<std::mutex> lock(callerMutex());
    // A null pCaller uninstalls: later calls find nothing and end with NoVm.
    installedCaller() = std::move(pCaller);
}

std::shared_ptr<JavaCaller> JavaCallers::current()
{
    std::lock_guard<std::mutex> lock(callerMutex());
    return installedCaller();
}

JavaResult JavaCallers::callStatic(const std::string& classPath, const std::string& method,
                                   const std::string& signature, const std::vector<JValue>& arguments)
{
    const std::shared_ptr<JavaCaller> pCaller = current();
    if (!pCaller) {
        return JavaResult{JavaStatus::NoVm, JValue()};
    }
    return pCaller->callStatic(classPath, method, signature, arguments);
}

JavaResult JavaCallers::call(const JavaCall& call)
{
    const std::shared_ptr<JavaCaller> pCaller = current();
    if (!pCaller) {
        return JavaResult{JavaStatus::NoVm, JValue()};
    }
    return pCaller->call(call);
}

} // namespace standin
