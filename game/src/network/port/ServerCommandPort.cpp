/*
 * Default bodies of the server command port, plus two checks on text that the server sends. The
 * defaults perform no action: they report that the port is not wired, and some add a line on what
 * was asked for. The checks are free functions that keep no state, so a receiver can call them
 * before it hands a URL or script name to the port.
 */
#include "network/port/ServerCommandPort.h"

#include "base/logging/Log.h"
#include "network/port/WarningReceiveInfo.h"

#include <algorithm>
#include <cctype>

namespace jqv {

namespace {

bool startsWithIgnoringCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char expected, char actual) {
               return expected == std::tolower(static_cast<unsigned char>(actual));
           });
}

// The cast is needed because std::isalnum is undefined for negative values, which a plain char can
// hold for bytes above 127.
bool isScriptCharacter(char character)
{
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_' || character == '-' ||
           character == '.' || character == '/';
}

} // namespace

void ServerCommandPort::openUrl(const std::string&)
{
    FeaturePorts::logNotWired(kName, __func__);
    // The URL itself stays out of the log.
    log::push(log::Platform, log::Information, "Opening a URL the server sent.");
}

void ServerCommandPort::openApplicationFromLuaFile(const std::string& scriptName, const std::string&)
{
    FeaturePorts::logNotWired(kName, __func__);
    log::push(log::Platform, log::Information, "Opening an application through %s.", scriptName.c_str());
}

void ServerCommandPort::showReviewDialog(int reason)
{
    FeaturePorts::logNotWired(kName, __func__);
    log::push(log::Platform, log::Information, "Review dialog asked for, reason %d.", reason);
}

void ServerCommandPort::addWarning(unsigned requestId, const WarningReceiveInfo& info)
{
    FeaturePorts::logNotWired(kName, __func__);
    log::push(log::WarningContents, log::Information, "Warning %u of kind %u.", requestId, info.kind);
}

void ServerCommandPort::closeWarningWindow(unsigned)
{
    FeaturePorts::logNotWired(kName, __func__);
}

void ServerCommandPort::enableWarningWindow(unsigned)
{
    FeaturePorts::logNotWired(kName, __func__);
}

void ServerCommandPort::syncTelops(const GmClProto::t_TelopElements&)
{
    FeaturePorts::logNotWired(kName, __func__);
}

void ServerCommandPort::receiveLevelModify(const GmClProto::ObjectUID&, const std::string& name, int before,
                                           int after, const GmClProto::t_arrLevelModifyExtendEffectID&,
                                           int priority)
{
    FeaturePorts::logNotWired(kName, __func__);
    log::push(log::Character, log::Information, "%s: level %d to %d, shown at priority %d", name.c_str(),
              before, after, priority);
}

bool isOpenableUrl(const std::string& url)
{
    std::size_t hostStart = 0;
    if (startsWithIgnoringCase(url, "https://")) {
        hostStart = 8;
    } else if (startsWithIgnoringCase(url, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    const bool hasControl = std::any_of(url.begin(), url.end(), [](char character) {
        return std::iscntrl(static_cast<unsigned char>(character)) || character == ' ';
    });
    const std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    const std::string host =
        url.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    return !hasControl && !host.empty();
}

bool isResourceScriptName(const std::string& name)
{
    if (name.empty() || name.front() == '/' || !std::all_of(name.begin(), name.end(), isScriptCharacter)) {
        return false;
    }
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught. For "a/" the second pass starts
    // at 2, the size, and finds an empty segment; for "a/b" start becomes 4 after "b" and the loop
    // ends.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

} // namespace jqv
