#pragma once

#include <string>

namespace jqv::chat {

enum class LogType { Error, Success };

// "[<type>][chat][webapi][<status>]<message> ----------", then a rule as long when a detail is given.
void webApiLog(LogType type, int status, const std::string& message, const std::string& detail);
// False for a 2xx status; otherwise true, logging 4xx and 5xx statuses.
bool webApiError(int status, const std::string& detail);

} // namespace jqv::chat
