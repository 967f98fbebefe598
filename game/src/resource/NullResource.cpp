/*
 * Reports an assertion failure when either data callback runs, since a resource without readable
 * bytes has nothing to parse.
 */
#include "resource/NullResource.h"

#include "base/debug/AssertLog.h"

namespace jqv {

void NullResource::onLoadComplete(std::vector<unsigned char>&)
{
    debug::logAssertFailure("must not call NullResource::onLoadComplete");
}

void NullResource::onLoadingAsync(std::vector<unsigned char>&)
{
    debug::logAssertFailure("must not call NullResource::onLoadingAsync");
}

} // namespace jqv
