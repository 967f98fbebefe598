#pragma once

#include "corelib/object/SmartPtr.h"
#include "corelib/object/StringSymbol.h"

namespace tavol {

class Config;

// The configuration registered under the name in the running engine's resource manager; null
// without an engine, a resource manager or such a configuration.
SmartPtr<Config> findEngineConfig(const StringSymbol& name);

} // namespace tavol
