#pragma once

namespace jqv::patcher {

// Deletes an owned object through the owner's pointer and clears that pointer.
template <class T> void safe_delete(T*& pointer)
{
    delete pointer;
    pointer = nullptr;
}

} // namespace jqv::patcher
