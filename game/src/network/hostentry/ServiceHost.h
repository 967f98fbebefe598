#pragma once

#include "network/webapi/WebApi.h"

#include "corelib/json/Value.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace jqv {

// The service hosts the client may fetch its host entry from, read from a file among the resources;
// one of them is current.
class ServiceHost {
public:
    struct HostInfo {
        std::string name;
        std::string url;
    };

    ServiceHost() = delete;

    // Reads the file from the resource storages; false, keeping the previous list, when it does not
    // load or parse.
    static bool initialize(const std::string& path);
    // The parsed document: an object whose "service" array lists {"name", "url"}; a URL's "${version}"
    // becomes the service version and "${platform}" the word of the payment channel. A "service" that
    // is not an array raises JSONWrongTypeException.
    static bool initialize(const tavol::JSON::Value& document);
    static void terminate();

    // Every host, with true when both its name and URL are set.
    static std::vector<std::pair<HostInfo, bool>> getHosts();
    static std::pair<HostInfo, bool> getHost(const std::string& name);
    static bool switchHost(const std::string& name);
    // Empty until a host is chosen.
    static const std::string& getCurrentHostName() { return s_currentHostName; }
    static std::string getCurrentHostUrl();

    // Makes the host current and fetches its host entry; false, sending nothing, for an unknown name.
    static bool callHostentryWebApi(const std::string& name, webapi::Callback callback);
    template <class Target>
    static bool callHostentryWebApi(const std::string& name, Target* pTarget,
                                    void (Target::*member)(int, const std::string&))
    {
        if (!switchHost(name)) {
            return false;
        }
        return webapi::Call(webapi::ApiType::ServiceHost, webapi::RequestType::GET, "", {}, pTarget, member);
    }

    // 2 "android", 3 "qld", 1 "ios", anything else "windows".
    static std::string platformWord(int paymentChannel);

private:
    static std::vector<HostInfo> s_hosts;
    static std::string s_currentHostName;
};

} // namespace jqv
