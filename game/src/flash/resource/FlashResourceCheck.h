#pragma once

#include "flash/resource/FlashResource.h"

#include <string>

namespace jqv {

// What a player could not play safely: a frame or timeline without a positive time scale (its
// times would be infinite or run backwards), an instance of a library that has no item at all (its
// index 0 would name nothing), and a symbol that contains itself (its tree would never end).
class FlashResourceCheck {
public:
    FlashResourceCheck() = delete;

    // Why the records are refused; empty when they are sound.
    static std::string findFault(const FlashResource& resource);

private:
    static std::string findTimeScaleFault(const FlashResource& resource);
    static std::string findLibraryFault(const FlashResource& resource);
    static std::string findSymbolCycle(const FlashResource& resource);
};

} // namespace jqv
