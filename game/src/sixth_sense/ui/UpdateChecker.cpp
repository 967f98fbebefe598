/*
 * Gives each touch the next counter value, starting at 1, so that even the first differs from the
 * untouched 0.
 */
#include "sixth_sense/ui/UpdateChecker.h"

namespace jqv::sixth_sense::ui_common {
namespace {

std::uint64_t s_changeCounter = 0;

} // namespace

void UpdateChecker::touch()
{
    m_touched = ++s_changeCounter;
}

} // namespace jqv::sixth_sense::ui_common
