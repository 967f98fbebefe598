#pragma once

#include <string>

namespace vardel {

// Follows the host entry over a run: whether it ever let the player on to the publisher login, and
// what the player was told when it failed last. Main thread only.
class HostEntryOutcome {
public:
    // Once a frame, after the frame's scenes and pop-ups have come up.
    void look();

    // Empty when the host entry never failed or let the player on; else what the player was told.
    std::string failure() const { return m_passed ? std::string() : m_told; }

private:
    bool m_passed = false;
    std::string m_told;
};

} // namespace vardel
