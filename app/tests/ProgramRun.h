#pragma once

#include "testing/files/TemporaryDirectory.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace apptest {

// What a program printed and how it ended.
struct ProgramRun {
    int exitCode = -1;
    std::string output;
    std::string error;
};

inline std::string quotedForShell(const std::string& text)
{
    std::string quoted = "'";
    for (char character : text) {
        quoted += character == '\'' ? std::string("'\\''") : std::string(1, character);
    }
    return quoted + "'";
}

inline std::string contentsOf(const std::string& path)
{
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Writes into the directory the least a package is, a list of its files naming one text, and returns
// the directory, so that a run that needs nothing of the package can start.
inline std::string writeBarePackage(const testkit::TemporaryDirectory& directory)
{
    directory.writeFile("readme.txt", "a bare package\n");
    directory.writeFile("filelist.txt",
                        "72c6ff689b1125011ecff0ca6410a5a735506ec0 15 ./readme.txt 1400000000\n");
    return directory.path();
}

// Runs the program with the arguments and standard input from /dev/null, and waits for its end.
inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    testkit::TemporaryDirectory streams{"vardel-run"};
    std::string command = quotedForShell(program);
    for (const std::string& argument : arguments) {
        command += " " + quotedForShell(argument);
    }
    command += " </dev/null >" + quotedForShell(streams.path() + "/out") + " 2>" +
               quotedForShell(streams.path() + "/err");
    const int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = contentsOf(streams.path() + "/out");
    run.error = contentsOf(streams.path() + "/err");
    return run;
}

} // namespace apptest
