#include "corelib/foundation/Sleep.h"

#include "corelib/foundation/TimeUtil.h"

namespace tavol {
namespace foundation {

void sleep(long long milliseconds)
{
    TimeUtil::getTimeSource()->sleep(milliseconds);
}

} // namespace foundation
} // namespace tavol
