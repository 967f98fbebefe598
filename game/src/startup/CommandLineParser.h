#pragma once

#include <map>
#include <string>
#include <vector>

namespace jqv {

// Developer options given as "--name value", "--name=value" or "-x value"; a flag takes no value.
// Every option is optional; one not given reads as its default, a flag as absent.
class CommandLineParser {
public:
    enum class Kind { Integer, Text, Flag };

    struct Option {
        std::string name;
        char shortName; // '\0' for none
        Kind kind;
        std::string defaultValue;
        // The texts a text option accepts; empty for any.
        std::vector<std::string> choices;
        std::string description;
    };

    explicit CommandLineParser(std::vector<Option> options);

    // The first argument is the program's name. An unknown option, a missing or malformed value
    // or a stray argument fails the whole parse and leaves the values as they were.
    bool parse(const std::vector<std::string>& arguments);

    // A flag or value option that was given.
    bool isExist(const std::string& name) const;
    // The given value, else the default; 0 and empty for an unknown name.
    int getInteger(const std::string& name) const;
    std::string getText(const std::string& name) const;
    const std::vector<Option>& getOptions() const { return m_options; }

private:
    const Option* findByName(const std::string& name) const;
    const Option* findByShortName(char shortName) const;
    static bool isAcceptable(const Option& option, const std::string& value);

    std::vector<Option> m_options;
    std::map<std::string, std::string> m_given;
};

} // namespace jqv
