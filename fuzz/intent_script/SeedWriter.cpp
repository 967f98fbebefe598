// Writes the seed corpus of the intent script fuzz target: the shared module, the named script and
// the parameter, cut by zero bytes.
//   intent_script_seeds fuzz/intent_script/corpus
#include "game/testing/SeedCorpus.h"

#include <string>
#include <vector>

namespace {

// Only wraps its argument in brackets: md5tag('abc') gives '[abc]', so the schema of the "opens"
// seed becomes 'open?code=[abc]'.
const std::string kModule = "function md5tag(text) return '[' .. text .. ']' end";

std::vector<unsigned char> seed(const std::string& module, const std::string& script,
                                const std::string& parameter)
{
    // The zero bytes are appended as single characters, since a "\0" literal would count as an
    // empty string and add nothing. None of the three parts may hold a zero byte of its own, or
    // the cuts would fall in the wrong place.
    const std::string text = module + '\0' + script + '\0' + parameter;
    return std::vector<unsigned char>(text.begin(), text.end());
}

std::string appScript(const std::string& scheme, const std::string& package, const std::string& schema)
{
    // The scheme and package land inside single quotes, but the schema is pasted as a bare Lua
    // expression. So "42" makes makeSchema return a number, "{}" a table and "parameter" its own
    // argument; a text result needs its quotes in the argument.
    return "appInfoTable = { intentName = '" + scheme + "', appStoreURL = 'https://store/" + package +
           "', packageName = '" + package + "' }\nfunction makeSchema(parameter) return " + schema + " end\n";
}

} // namespace

int main(int argc, char** argv)
{
    return testkit::writeSeedCorpus(
        argc, argv,
        {{"opens",
          seed(kModule, appScript("otherapp", "com.example.other", "'open?code=' .. md5tag(parameter)"),
               "abc")},
         {"number_schema", seed(kModule, appScript("otherapp", "com.example.other", "42"), "")},
         {"refused_scheme", seed(kModule, appScript("javascript", "com.example.other", "parameter"), "\n")},
         {"table_schema", seed(kModule, appScript("otherapp", "com.example.other", "{}"), "x")},
         {"no_table", seed(kModule, "function makeSchema(p) return p end", "x")},
         {"member_not_string",
          seed(kModule, "appInfoTable = { intentName = 1, appStoreURL = {}, packageName = nil }", "")},
         {"loops", seed("while true do end", "local t = {} while true do t[#t + 1] = ('x'):rep(64) end", "")},
         {"metatable",
          seed(kModule, "appInfoTable = setmetatable({}, { __index = function(t, k) while true do end end })",
               "")},
         {"errors",
          seed("error('module')", "error(setmetatable({}, { __tostring = function() return 'x' end }))", "")},
         {"syntax", seed("function (", "appInfoTable = {", "")}});
}
