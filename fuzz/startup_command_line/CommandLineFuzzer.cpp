// Reads arbitrary bytes as a command line, one argument per NUL-separated part, with the game's
// developer options and with the desktop program's options. A refused line changes no value; an
// accepted one, written again from the values it gave, is accepted with the same values.
#include "startup/CommandLineParser.h"
#include "startup/GameInformation.h"

#include "ProgramOptions.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using jqv::CommandLineParser;

// Returns at least one argument, which the entry point relies on: empty input gives one empty
// string. Neighbouring and trailing NULs give empty arguments too, so "a", NUL, NUL, "b" splits
// into "a", "" and "b".
std::vector<std::string> splitArguments(const std::string& input)
{
    std::vector<std::string> arguments;
    std::size_t start = 0;
    for (std::size_t end = input.find('\0'); end != std::string::npos; end = input.find('\0', start)) {
        arguments.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    arguments.push_back(input.substr(start));
    return arguments;
}

// The prefix keeps an option given with its default value distinct from one that was not given, so
// a comparison of two lists covers both presence and value.
std::vector<std::string> valuesOf(const CommandLineParser& parser)
{
    std::vector<std::string> values;
    for (const CommandLineParser::Option& option : parser.getOptions()) {
        values.push_back((parser.isExist(option.name) ? "given " : "default ") + parser.getText(option.name));
    }
    return values;
}

std::vector<std::string> writtenAgain(const CommandLineParser& parser)
{
    std::vector<std::string> arguments{"game"};
    for (const CommandLineParser::Option& option : parser.getOptions()) {
        if (!parser.isExist(option.name)) {
            continue;
        }
        if (option.kind == CommandLineParser::Kind::Flag) {
            arguments.push_back("--" + option.name);
        } else {
            arguments.push_back("--" + option.name + "=" + parser.getText(option.name));
        }
    }
    return arguments;
}

void checkGameOptions(const std::vector<std::string>& arguments)
{
    jqv::GameInformation::CmdlineOption parser;
    // Taken before parsing, because a refused line is compared with these values.
    const std::vector<std::string> defaults = valuesOf(parser);
    if (!parser.parse(arguments)) {
        if (valuesOf(parser) != defaults) {
            std::abort();
        }
        return;
    }
    jqv::GameInformation::CmdlineOption reread;
    if (!reread.parse(writtenAgain(parser)) || valuesOf(reread) != valuesOf(parser)) {
        std::abort();
    }
}

// Unlike the game's form, this has no program name and puts each value in an argument of its own.
// The texts are written even when empty; counts and switches only when set.
std::vector<std::string> writtenAgain(const vardel::ProgramOptions& options)
{
    std::vector<std::string> arguments{
        "--uri",    options.launchUri,         "--host-entry", options.hostEntryUrl,
        "--assets", options.assetsDirectory,   "--data",       options.dataDirectory,
        "--tmp",    options.temporaryDirectory};
    const std::pair<const char*, const std::optional<std::uint64_t>*> counts[] = {
        {"--frames", &options.frames},
        {"--background-at", &options.backgroundAt},
        {"--foreground-at", &options.foregroundAt},
        {"--trim-memory-at", &options.trimMemoryAt},
    };
    for (const auto& [name, count] : counts) {
        // One star reaches the optional and tests that it is set, two reach its number: 60 frames
        // become "--frames" and "60", and a count of 0 is still written.
        if (*count) {
            arguments.push_back(name);
            arguments.push_back(std::to_string(**count));
        }
    }
    if (options.fast) {
        arguments.push_back("--fast");
    }
    if (options.help) {
        arguments.push_back("--help");
    }
    return arguments;
}

// Compares the same fields that writtenAgain writes. A new option has to be added to both, or the
// round trip will not notice its loss.
bool operator==(const vardel::ProgramOptions& a, const vardel::ProgramOptions& b)
{
    return a.frames == b.frames && a.launchUri == b.launchUri && a.hostEntryUrl == b.hostEntryUrl &&
           a.backgroundAt == b.backgroundAt && a.foregroundAt == b.foregroundAt &&
           a.trimMemoryAt == b.trimMemoryAt && a.assetsDirectory == b.assetsDirectory &&
           a.dataDirectory == b.dataDirectory && a.temporaryDirectory == b.temporaryDirectory &&
           a.fast == b.fast && a.help == b.help;
}

// A refusal must come with an error text; an accepted line must survive being written and read
// again.
void checkProgramOptions(const std::vector<std::string>& arguments)
{
    vardel::ProgramOptions options;
    std::string error;
    if (!vardel::ProgramOptions::parse(arguments, options, error)) {
        if (error.empty()) {
            std::abort();
        }
        return;
    }
    vardel::ProgramOptions reread;
    if (!vardel::ProgramOptions::parse(writtenAgain(options), reread, error) || !(reread == options)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> arguments =
        splitArguments(std::string(reinterpret_cast<const char*>(data), size));
    checkGameOptions(arguments);
    // Drops the first argument, the program name's place. This is valid even for empty input,
    // where it leaves an empty list.
    checkProgramOptions(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    return 0;
}
