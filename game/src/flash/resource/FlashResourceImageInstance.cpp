/*
 * Reads the shared placement, then resolves the library name at once; an unknown name leaves the
 * index unchanged.
 */
#include "flash/resource/FlashResourceImageInstance.h"

#include "flash/resource/qxan.data.pb.h"

namespace jqv {

void FlashResource::ImageInstance::read(const qxan::data::Instance& instance)
{
    Instance::read(instance);
    const int index = getOwner()->findImageIndex(instance.libraryitemname());
    if (index >= 0) {
        setLibraryIndex(index);
    }
}

} // namespace jqv
