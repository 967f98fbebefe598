#pragma once

#include <memory>
#include <string>

namespace jqv {

// What the network layer reads of the platform integration: the application's service version and
// the publisher platform's login record and payment channel. The platform integration installs its
// own at start-up; until then every value is empty or 0.
class PlatformPort {
public:
    virtual ~PlatformPort() = default;

    virtual std::string getServiceVersion() const { return std::string(); }
    virtual std::string getAccessToken() const { return std::string(); }
    virtual std::string getOpenID() const { return std::string(); }
    virtual int getPaymentChannel() const { return 0; }

    static PlatformPort& get();
    // A null port puts the empty one back.
    static void install(std::unique_ptr<PlatformPort> port);

private:
    static std::unique_ptr<PlatformPort>& installed();
};

} // namespace jqv
