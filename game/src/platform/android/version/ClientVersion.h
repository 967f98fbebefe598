#pragma once

#include <string>

// Whether this client may connect, must be updated or is refused, from the host entry's version
// information. Main thread; stateless: every call reads the host entry afresh.
namespace jqv::client_version {

enum VersionCheckResult {
    kUpToDate = 1,
    kUpdateRequired = 2,
    kConnectDenied = 3,
};

// With no host entry loaded: kUpdateRequired.
VersionCheckResult CheckServiceVersion();
std::string GetCurrentServiceVersion();
// The store page of the latest application.
std::string GetLatestApplicationURL();
// "" for kUpToDate.
std::string GetPopUpMessage(int result);

} // namespace jqv::client_version
