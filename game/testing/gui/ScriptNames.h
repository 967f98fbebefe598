#pragma once

#include <string>

namespace testkit {

// A Lua chunk that sets the global `result` to the names of `names` (separated by spaces) that the
// class table `table` (a Lua expression) does not offer, in their order, separated by spaces: empty
// when all are bound. A name counts as offered the way a layout finds it: a function, operator or
// constant in the table or one of its bases, or a field behind a getter.
inline std::string unboundNamesChunk(const std::string& table, const std::string& names)
{
    return "local classTable = " + table + " local names = '" + names + "' " + R"(
local function offers(t, name)
    while type(t) == 'table' do
        if rawget(t, name) ~= nil then return true end
        local getters = rawget(t, '.get')
        if type(getters) == 'table' and getters[name] ~= nil then return true end
        t = getmetatable(t)
    end
    return false
end
local missing = {}
for name in string.gmatch(names, '%S+') do
    if not offers(classTable, name) then missing[#missing + 1] = name end
end
result = table.concat(missing, ' '))";
}

} // namespace testkit
