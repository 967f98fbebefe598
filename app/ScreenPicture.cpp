/*
 * Tries to write the picture first and examines the path only after a failure, to turn it into a
 * reason that can be shown.
 */
#include "ScreenPicture.h"

#include "engine/gfx/SoftwareDevice.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace vardel {

std::string pictureFileProblem(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path file(path);
    // The overloads with an error code do not throw; a lookup that fails counts as "no" and leaves
    // the verdict to the later checks.
    if (std::filesystem::is_directory(file, error)) {
        return "it is a directory";
    }
    const std::filesystem::path parent =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(parent, error)) {
        return "the directory " + parent.string() + " does not exist";
    }
    const bool exists = std::filesystem::exists(file, error);
    // An existing file must itself be writable, while a new one needs a directory that lets it be
    // made.
    if (access(exists ? path.c_str() : parent.c_str(), W_OK) != 0) {
        return std::strerror(errno);
    }
    return std::string();
}

bool writeScreenPicture(const engine::gfx::SoftwareDevice& pixels, const std::string& file,
                        std::string& error)
{
    if (pixels.writeScreenPng(file)) {
        return true;
    }
    const std::string problem = pictureFileProblem(file);
    error = "cannot write " + file + ": " + (problem.empty() ? "the picture could not be written" : problem);
    return false;
}

} // namespace vardel
