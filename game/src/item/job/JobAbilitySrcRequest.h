#pragma once

#include <functional>
#include <memory>
#include <string>

namespace jqv {

// One running fetch of the job ability master list; at most one runs at a time.
class JobAbilitySrcRequest : public std::enable_shared_from_this<JobAbilitySrcRequest> {
public:
    // Starts the fetch into a cleared master table; false when one runs or it did not start.
    static bool requestAbilitySrc(const std::function<void()>& onDone);
    static bool isRunning() { return s_pInstance != nullptr; }

    void callbackWebAPI(int status, const std::string& body);
    void callbackFailure();

private:
    static std::shared_ptr<JobAbilitySrcRequest> s_pInstance;

    std::function<void()> m_onDone;
};

} // namespace jqv
