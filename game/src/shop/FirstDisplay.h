#pragma once

namespace jqv::first_display {

// Stores "1" under the account's shop category, key "FirstDisplayFlag", and saves at once.
void SaveFirstDisplayFlag();
// True when the stored text is not empty and reads the integer 1, false otherwise.
bool LoadFirstDisplayFlag();

} // namespace jqv::first_display
