#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

namespace jqv::other {

// The layout of a window of the other page, or null, with an Error line naming the file, when it
// cannot be loaded.
engine::RefPtr<gui::Component> loadPageLayout(const char* pLayoutFile);

} // namespace jqv::other
