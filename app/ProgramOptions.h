#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vardel {

// What the desktop program is asked to do.
struct ProgramOptions {
    // A picture of the frame drawn `frame`-th (from 1), written as PNG to `file`.
    struct Screenshot {
        std::uint64_t frame = 0;
        std::string file;
    };

    // Frames to run; none runs until the program is stopped.
    std::optional<std::uint64_t> frames;
    std::string launchUri;
    // The host entry asked in place of the packaged service host's; none leaves the packaged one.
    std::string hostEntryUrl;
    // Loop steps (one per frame interval, counted from 0) at which the life cycle events happen.
    std::optional<std::uint64_t> backgroundAt;
    std::optional<std::uint64_t> foregroundAt;
    std::optional<std::uint64_t> trimMemoryAt;
    std::string assetsDirectory = ".";
    std::string dataDirectory;
    std::string temporaryDirectory;
    std::vector<Screenshot> screenshots;
    // The player's input script; its text steps answer the text input dialogs.
    std::string inputFile;
    // How many frames a script step waits for its component, scene or dialog.
    std::uint64_t inputWaitFrames = 3600;
    // Text input dialogs answered in order by the lines of this file.
    std::string textInputFile;
    // Text input dialogs cancelled at once, even on a terminal.
    bool noTextInput = false;
    // The game's log level, from "console" (every line) to "critical"; empty for the game's own.
    std::string logLevel;
    // Exact frame times without waiting between frames.
    bool fast = false;
    bool help = false;

    // The arguments without the program's name; false with `error` set when they cannot be used.
    static bool parse(const std::vector<std::string>& arguments, ProgramOptions& options, std::string& error);
    static const char* usage();
};

} // namespace vardel
