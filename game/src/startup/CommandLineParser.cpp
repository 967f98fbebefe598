/*
 * Turns an argument list into a map from option name to text, checked against a table fixed at
 * construction. parse resolves each argument to a table entry by long or short name, fetches its
 * value and checks it by kind; the getters read the map and fall back to the table's defaults.
 * Integers stay stored as text and are converted again at each read.
 */
#include "startup/CommandLineParser.h"

#include <algorithm>
#include <charconv>

namespace jqv {

namespace {

// The end check refuses trailing characters: "12px" stops at the 'p' and fails, though value
// already holds 12 by then. A number too large for int fails as well and leaves value untouched.
bool parseInteger(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

} // namespace

CommandLineParser::CommandLineParser(std::vector<Option> options) : m_options(std::move(options))
{
}

bool CommandLineParser::parse(const std::vector<std::string>& arguments)
{
    // Collected apart and moved in only at the end, so a failure midway keeps the earlier values.
    // A successful parse replaces them all instead of merging.
    std::map<std::string, std::string> given;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const Option* pOption = nullptr;
        std::string value;
        bool hasInlineValue = false;
        if (argument.size() > 2 && argument.compare(0, 2, "--") == 0) {
            const std::size_t equals = argument.find('=');
            // In "--width=800" the equals sign is at 7, so the name is the 5 characters after the
            // dashes.
            pOption =
                findByName(argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2));
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
                hasInlineValue = true;
            }
        } else if (argument.size() == 2 && argument[0] == '-') {
            pOption = findByShortName(argument[1]);
        }
        if (!pOption) {
            return false;
        }
        if (pOption->kind == Kind::Flag) {
            if (hasInlineValue) {
                return false;
            }
        } else if (!hasInlineValue) {
            if (i + 1 >= arguments.size()) {
                return false;
            }
            // The next argument is taken whatever it looks like, so "-x -5" gives -5; the
            // increment keeps the loop from reading it as an option.
            value = arguments[++i];
        }
        if (!isAcceptable(*pOption, value)) {
            return false;
        }
        // Keyed by the long name, so "-w" and "--width" share one entry and the last one given
        // wins.
        given[pOption->name] = value;
    }
    m_given = std::move(given);
    return true;
}

bool CommandLineParser::isExist(const std::string& name) const
{
    return m_given.count(name) != 0;
}

int CommandLineParser::getInteger(const std::string& name) const
{
    int value = 0;
    // The result is ignored on purpose of the default: the empty text of an unknown name or a flag
    // leaves the 0.
    parseInteger(getText(name), value);
    return value;
}

std::string CommandLineParser::getText(const std::string& name) const
{
    const auto given = m_given.find(name);
    if (given != m_given.end()) {
        return given->second;
    }
    const Option* pOption = findByName(name);
    return pOption ? pOption->defaultValue : std::string();
}

const CommandLineParser::Option* CommandLineParser::findByName(const std::string& name) const
{
    const auto found = std::find_if(m_options.begin(), m_options.end(),
                                    [&name](const Option& option) { return option.name == name; });
    return found == m_options.end() ? nullptr : &*found;
}

const CommandLineParser::Option* CommandLineParser::findByShortName(char shortName) const
{
    // '\0' marks options without a short name, so searching for it would match the first of those.
    if (shortName == '\0') {
        return nullptr;
    }
    const auto found = std::find_if(m_options.begin(), m_options.end(), [shortName](const Option& option) {
        return option.shortName == shortName;
    });
    return found == m_options.end() ? nullptr : &*found;
}

bool CommandLineParser::isAcceptable(const Option& option, const std::string& value)
{
    int number = 0;
    switch (option.kind) {
    case Kind::Flag:
        return true;
    case Kind::Integer:
        return parseInteger(value, number);
    case Kind::Text:
        return option.choices.empty() ||
               std::find(option.choices.begin(), option.choices.end(), value) != option.choices.end();
    }
    return false;
}

} // namespace jqv
