#pragma once

#include "localworld/Files.h"

#include <cstdint>
#include <string>

namespace vardel::localworld {

// The pictures the program packages: the title's, the account login's and the character creation's,
// the HUD's panels and buttons, the chat's parts, the loading screen's, the number sheets and the
// field's background.
Files pictures();

// A PNG of one colour.
std::string plainPng(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b);

} // namespace vardel::localworld
