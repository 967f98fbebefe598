#pragma once

#include "flash/resource/FlashResourceInstance.h"

namespace jqv {

// A placed symbol; its index is resolved once the whole library is read, so an instance may name a
// symbol that the file lists later.
class FlashResource::SymbolInstance final : public FlashResource::Instance {
public:
    SymbolInstance() : Instance(kSymbolInstance) {}

    void read(const qxan::data::Instance& instance) override;

    void resolve(int index) { setLibraryIndex(index); }
};

} // namespace jqv
