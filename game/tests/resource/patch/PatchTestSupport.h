/*
 * Small helpers for the patch tests: hashing, canned HTTP answers, reading files back and catching
 * the patcher's own log lines. The capture class installs a static function as the log hook, so
 * its mutex and line store are static as well. Two instances at once would therefore share lines,
 * and the first one destroyed would end the capture for both.
 */
#pragma once

#include "../../system/LogCapture.h"

#include "resource/patch/PatchLog.h"
#include "resource/patch/sha2.h"

#include "testing/http/HttpServer.h"

#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

namespace patchtest {

inline std::string sha1Hex(const std::string& data)
{
    sha2 digest;
    return digest.GetHash(sha2::kSha1, reinterpret_cast<const unsigned char*>(data.data()),
                          static_cast<unsigned int>(data.size()));
}

inline testkit::HttpAnswer httpAnswer(int status, std::string body, testkit::HttpHeaders headers = {})
{
    testkit::HttpAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    answer.headers = std::move(headers);
    return answer;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline jqv::log::LogOptions everySeverity()
{
    jqv::log::LogOptions options;
    options.filterLogLevel = "console";
    return options;
}

// The patcher's own diagnostic lines, captured while an instance lives.
class PatcherLogLines {
public:
    PatcherLogLines() { jqv::patcher::LogFunction.store(&PatcherLogLines::record); }
    ~PatcherLogLines()
    {
        // The hook is detached before the lines are cleared, and the clearing takes the lock
        // because a patch thread may still be inside record.
        jqv::patcher::LogFunction.store(nullptr);
        std::lock_guard<std::mutex> lock(mutex());
        lines().clear();
    }

    bool contains(const std::string& text) const
    {
        std::lock_guard<std::mutex> lock(mutex());
        for (const std::string& line : lines()) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

private:
    static void record(const char* format, ...)
    {
        char buffer[16384];
        va_list arguments;
        va_start(arguments, format);
        // vsnprintf cuts a message at 16383 characters plus the terminator, so a longer line is
        // stored shortened and a search for its tail fails.
        std::vsnprintf(buffer, sizeof(buffer), format, arguments);
        va_end(arguments);
        std::lock_guard<std::mutex> lock(mutex());
        lines().emplace_back(buffer);
    }

    static std::mutex& mutex()
    {
        // Guards lines().
        static std::mutex instance;
        return instance;
    }

    static std::vector<std::string>& lines()
    {
        static std::vector<std::string> instance;
        return instance;
    }
};

} // namespace patchtest
