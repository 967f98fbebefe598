#include "testing/port/NotWiredLines.h"

#include <algorithm>

namespace testkit {

const std::vector<std::pair<std::string, std::string>>& seamsWiredElsewhere()
{
    static const std::vector<std::pair<std::string, std::string>> kSeams = {
        {"HudMetricsPort::menuVisibleSize", "h2"},
    };
    return kSeams;
}

std::vector<std::string> notWiredLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (line.find(" not wired") == std::string::npos) {
            continue;
        }
        const bool elsewhere = std::any_of(
            seamsWiredElsewhere().begin(), seamsWiredElsewhere().end(), [&line](const auto& seam) {
                return line.find("] " + seam.first + " not wired") != std::string::npos;
            });
        if (!elsewhere) {
            found.push_back(line);
        }
    }
    return found;
}

} // namespace testkit
