#pragma once

#include <cstdint>

namespace jqv::sixth_sense::ui_common {

// A view's change stamp. The stamps are values of one process-wide change counter rather than clock
// readings, so two changes inside one clock tick still count as two.
class UpdateChecker {
public:
    void touch();
    void reset() { m_refreshed = m_touched; }
    // true when a change came after the last reset, false when the view shows the latest change.
    bool hasChanges() const { return m_refreshed != m_touched; }

private:
    std::uint64_t m_refreshed = 0;
    std::uint64_t m_touched = 0;
};

} // namespace jqv::sixth_sense::ui_common
