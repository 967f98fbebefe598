/*
 * Creates resources in LOAD_STATE_NONE; construction and destruction add no further steps.
 */
#include "corelib/resource/Resource.h"

namespace tavol {

Resource::Resource() = default;

Resource::~Resource() = default;

} // namespace tavol
