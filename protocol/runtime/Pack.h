#pragma once

namespace tavol {

// A cursor over memory its user owns. The protocol types write and read at
// position, never past end, and carry the middle word along untouched.
struct Pack {
    unsigned char* position = nullptr;
    void* carried = nullptr;
    unsigned char* end = nullptr;
};

} // namespace tavol
