/*
 * Turns the outcome of a web API call into lines of the chat log. webApiError sorts an HTTP status
 * and hands 4xx and 5xx ones to webApiLog, which formats the line and pushes it.
 */
#include "chat/ChatWebApiLog.h"

#include "base/logging/Log.h"
#include "base/utility/Formatting.h"

namespace jqv::chat {

void webApiLog(LogType type, int status, const std::string& message, const std::string& detail)
{
    const bool isError = type == LogType::Error;
    const std::string line = formatting::Format("[%s][chat][webapi][%d]%s ----------",
                                                isError ? "error" : "success", status, message.c_str());
    log::push(log::Chat, isError ? log::Error : log::Information, line);
    if (!detail.empty()) {
        // Status 200 with "Request Success." makes a line of 55 characters, hence 55 dashes.
        log::push(log::Chat, log::Console, std::string(line.size(), '-'));
    }
}

bool webApiError(int status, const std::string& detail)
{
    if (status / 100 == 2) {
        return false;
    }
    // 403 and 404 come before the 4xx range, which would otherwise take them.
    if (status == 403) {
        webApiLog(LogType::Error, status, "Forbidden.", detail);
    } else if (status == 404) {
        webApiLog(LogType::Error, status, "Not Found.", detail);
    } else if (status >= 400 && status < 500) {
        webApiLog(LogType::Error, status, "Client Error.", detail);
    } else if (status >= 500 && status < 600) {
        webApiLog(LogType::Error, status, "Internal Server Error.", detail);
    }
    return true;
}

} // namespace jqv::chat
