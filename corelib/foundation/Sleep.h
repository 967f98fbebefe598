#pragma once

namespace tavol {
namespace foundation {

// Suspends the caller for the given milliseconds (64-bit, so long sleeps do
// not wrap). Zero or less returns at once.
void sleep(long long milliseconds);

} // namespace foundation
} // namespace tavol
