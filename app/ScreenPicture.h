#pragma once

#include <string>

namespace engine::gfx {
class SoftwareDevice;
} // namespace engine::gfx

namespace vardel {

// Empty when a picture can be written to the file, else why not; the file itself is not made.
std::string pictureFileProblem(const std::string& path);

// Writes the screen's last picture to the file as PNG; false with `error` set to
// "cannot write FILE: why" when it cannot.
bool writeScreenPicture(const engine::gfx::SoftwareDevice& pixels, const std::string& file,
                        std::string& error);

} // namespace vardel
