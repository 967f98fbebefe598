#pragma once

#include <string>

namespace vardel::localworld {

// The character creation's gender numbers: 1 the man, 2 the woman.
constexpr int kManFigure = 1;
constexpr int kWomanFigure = 2;

// The hunter of the gender standing, 160 x 320 pixels, as the character would look; the back figure
// is its shadow, which stays when the front fades.
std::string genderFrontFigurePng(int gender);
std::string genderBackFigurePng(int gender);
// The gender's badge: its sign in a gold ring over its word.
std::string genderSymbolPng(int gender);

} // namespace vardel::localworld
