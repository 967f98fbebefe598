#pragma once

#include "testing/files/TemporaryDirectory.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace apptest {

// What a program printed and how it ended.
struct ProgramRun {
    int exitCode = -1;
    // The signal that ended it; 0 when it exited.
    int signal = 0;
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

// Starts the program with the arguments and standard input from /dev/null, sends it `signal` once its
// standard error holds `cue` (or it has run three minutes without), and waits for its end.
inline ProgramRun runProgramUntil(const std::string& program, const std::vector<std::string>& arguments,
                                  const std::string& cue, int signal)
{
    testkit::TemporaryDirectory streams{"vardel-run"};
    const std::string out = streams.path() + "/out";
    const std::string err = streams.path() + "/err";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    ProgramRun run;
    const int spawned = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) {
        return run;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    bool ended = false;
    while (!ended && contentsOf(err).find(cue) == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ended = waitpid(pid, &status, WNOHANG) == pid;
    }
    if (!ended) {
        kill(pid, signal);
        waitpid(pid, &status, 0);
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    run.output = contentsOf(out);
    run.error = contentsOf(err);
    return run;
}

} // namespace apptest
