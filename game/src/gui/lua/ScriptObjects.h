#pragma once

namespace jqv::gui {

// Called as a component dies: a script that kept it (in a global, say) holds a userdata pointing at
// freed memory, so the userdata's pointer is cleared and any later call through it raises
// "invalid 'self'" instead of touching the dead object.
void forgetScriptObject(const void* pObject);

} // namespace jqv::gui
