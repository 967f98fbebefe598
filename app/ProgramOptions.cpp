/*
 * Turns the argument list into options in one pass from left to right. Default directories go in
 * first; then a flag is set at once, while any other name takes the next argument as its value,
 * even one that looks like an option. The first argument that cannot be used ends the pass with an
 * error and leaves the options partly filled. The rule that spans several options is checked after
 * the pass, so their order does not matter.
 */
#include "ProgramOptions.h"
#include "NumberText.h"

#include <cstdlib>

namespace vardel {

namespace {

// "FRAME:FILE" with a frame from 1 and a file name.
bool parseScreenshot(const std::string& text, ProgramOptions::Screenshot& screenshot)
{
    // Splits at the first colon, so the file name may hold more of them: "12:a:b.png" gives frame
    // 12 and the file "a:b.png".
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 == text.size()) {
        return false;
    }
    screenshot.file = text.substr(colon + 1);
    // ":x.png" fails on its empty number and "0:x.png" on its frame. The file name is already set
    // by then, so the caller must not use the screenshot after false.
    return parseNumberText(text.substr(0, colon), screenshot.frame) && screenshot.frame > 0;
}

bool isLogLevel(const std::string& text)
{
    // The match is exact, case included: "debug" passes and "Debug" does not.
    for (const char* level : {"console", "verbose", "debug", "warning", "information", "error", "critical"}) {
        if (text == level) {
            return true;
        }
    }
    return false;
}

std::string defaultDirectory(const char* leaf)
{
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset, since the path would otherwise start at the root, as
    // "/vardel/data".
    return std::string(base && *base ? base : "/tmp") + "/vardel/" + leaf;
}

} // namespace

const char* ProgramOptions::usage()
{
    // The defaults named here are plain text: a change to a member's initial value, such as the
    // 3600 frames of inputWaitFrames, must be repeated here.
    return "usage: vardel [options]\n"
           "  --frames N           run N frames, then end (default: until interrupted)\n"
           "  --uri URI            hand a launch URI to the command parser\n"
           "  --host-entry URL     ask the host entry at URL in place of the packaged service host\n"
           "  --background-at N    enter the background at loop step N\n"
           "  --foreground-at N    come back to the foreground at loop step N\n"
           "  --trim-memory-at N   report memory pressure from another thread at loop step N\n"
           "  --assets DIR         the package, with its filelist.txt (default: .)\n"
           "  --data DIR           the data directory (default: $TMPDIR/vardel/data)\n"
           "  --tmp DIR            the temporary directory (default: $TMPDIR/vardel/tmp)\n"
           "  --fast               exact 1/60 s frames without waiting between them\n"
           "  --log-level LEVEL    log from LEVEL up: console (every line), verbose, debug, warning,\n"
           "                       information, error or critical\n"
           "  --screenshot N:FILE  draw frame N (from 1) in pixels and write it to FILE as PNG; repeatable\n"
           "  --input FILE         play the taps, gestures, keys and text answers of FILE (see below);\n"
           "                       the run ends with its last step\n"
           "  --input-wait N       frames a script step waits for what it names (default: 3600)\n"
           "  --text-input FILE    answer text input dialogs in order with the lines of FILE\n"
           "  --no-text-input      cancel text input dialogs at once (the default when standard input\n"
           "                       is not a terminal; on a terminal a dialog reads one line)\n"
           "  -h, --help           show this text\n";
}

bool ProgramOptions::parse(const std::vector<std::string>& arguments, ProgramOptions& options,
                           std::string& error)
{
    options.dataDirectory = defaultDirectory("data");
    options.temporaryDirectory = defaultDirectory("tmp");
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--fast") {
            options.fast = true;
            continue;
        }
        if (name == "--no-text-input") {
            options.noTextInput = true;
            continue;
        }
        if (name == "--help" || name == "-h") {
            // The pass goes on, so a bad argument after --help still makes it fail.
            options.help = true;
            continue;
        }
        // The flags are dealt with above, so an unknown last name and an option that lacks its
        // value both end here.
        if (i + 1 >= arguments.size()) {
            error = name + ": unknown option or missing value";
            return false;
        }
        const std::string& value = arguments[++i];
        std::uint64_t count = 0;
        // Tried on every value, whatever the name. A value that is no number only matters to the
        // branches that ask for isCount.
        const bool isCount = parseNumberText(value, count);
        if (name == "--uri") {
            options.launchUri = value;
        } else if (name == "--host-entry") {
            options.hostEntryUrl = value;
        } else if (name == "--assets") {
            options.assetsDirectory = value;
        } else if (name == "--data") {
            options.dataDirectory = value;
        } else if (name == "--input") {
            options.inputFile = value;
        } else if (name == "--text-input") {
            options.textInputFile = value;
        } else if (name == "--log-level" && isLogLevel(value)) {
            options.logLevel = value;
        } else if (name == "--tmp") {
            options.temporaryDirectory = value;
        } else if (name == "--screenshot") {
            ProgramOptions::Screenshot screenshot;
            if (!parseScreenshot(value, screenshot)) {
                error.assign(name).append(" ").append(value).append(
                    ": expected FRAME:FILE with a frame from 1");
                return false;
            }
            // Each --screenshot adds a picture, while repeating another option with a value
            // replaces the earlier value.
            options.screenshots.push_back(screenshot);
        } else if (name == "--input-wait" && isCount && count > 0) {
            // A wait of 0 frames falls through to the error below, whereas "--frames 0" is
            // accepted.
            options.inputWaitFrames = count;
        } else if (name == "--frames" && isCount) {
            options.frames = count;
        } else if (name == "--background-at" && isCount) {
            options.backgroundAt = count;
        } else if (name == "--foreground-at" && isCount) {
            options.foregroundAt = count;
        } else if (name == "--trim-memory-at" && isCount) {
            options.trimMemoryAt = count;
        } else {
            // Known options whose value failed its test come here too: "--frames ten" gives
            // "--frames ten: unknown option or bad value".
            error.assign(name).append(" ").append(value).append(": unknown option or bad value");
            return false;
        }
    }
    if (!options.inputFile.empty() && (!options.textInputFile.empty() || options.noTextInput)) {
        error = "--input answers the text input dialogs itself: leave out --text-input and --no-text-input";
        return false;
    }
    return true;
}

} // namespace vardel
