/*
 * Picks log lines by the plain substring " not wired", keeping their order and repeats; no match
 * gives an empty vector.
 */
#include "testing/port/NotWiredLines.h"

namespace testkit {

std::vector<std::string> notWiredLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (line.find(" not wired") != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

} // namespace testkit
