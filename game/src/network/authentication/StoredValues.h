#pragma once

#include <string>

namespace jqv::authentication {

// The login flow's values in the user-defaults store, which only the user can read. Without a
// store (no writable directory) reads give the default and writes are dropped.
std::string loadString(const std::string& key);
int loadInteger(const std::string& key, int defaultValue);
bool hasValue(const std::string& key);
void storeString(const std::string& key, const std::string& value);
void storeInteger(const std::string& key, int value);

constexpr const char* kDeviceTokenKey = "device_token";
constexpr const char* kAccountTokenKey = "account_token";
constexpr const char* kLastLoginServerKey = "last_login_server_number";
constexpr const char* kLoginWorldIdKey = "login_world_id";
constexpr const char* kRevCodeKey = "rev_code";

} // namespace jqv::authentication
