/*
 * Reads the shared placement, then queues its own address with the owner, to be resolved later.
 */
#include "flash/resource/FlashResourceSymbolInstance.h"

#include "flash/resource/qxan.data.pb.h"

namespace jqv {

void FlashResource::SymbolInstance::read(const qxan::data::Instance& instance)
{
    Instance::read(instance);
    getOwner()->addPendingSymbol(instance.libraryitemname(), this);
}

} // namespace jqv
