#pragma once

#include <string>

namespace testkit {

// The layout script with every description named `part` left out, children and all: a prelude on the
// script's first line shadows `createGUIComponent` for the script's own functions with one that
// removes those descriptions before the helper script builds the rest, so the script's line numbers
// stay as they are. `part` is a plain name, quoted into the prelude as a Lua string.
inline std::string layoutWithout(const std::string& script, const std::string& part)
{
    std::string quoted;
    for (const char c : part) {
        if (c == '\\' || c == '\'') {
            quoted += '\\';
        }
        quoted += c;
    }
    return "local createGUIComponent = (function(build, part) "
           "local function drop(t, seen) "
           "if seen[t] then return end seen[t] = true "
           "for i = #t, 1, -1 do local v = t[i] "
           "if type(v) == 'table' and v.name == part then table.remove(t, i) end end "
           "for k, v in pairs(t) do if type(v) == 'table' then "
           "if type(k) ~= 'number' and v.name == part then t[k] = nil else drop(v, seen) end end end end "
           "return function(t) if type(t) == 'table' then drop(t, {}) end return build(t) end "
           "end)(createGUIComponent, '" +
           quoted + "'); " + script;
}

} // namespace testkit
