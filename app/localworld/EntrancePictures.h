#pragma once

#include "localworld/Files.h"

#include <string>

namespace vardel::localworld {

// The title's and the account login's pictures: the title picture on its banner, the framed panels,
// the start and hand-over buttons with their words, the download gauge, the consent box empty and
// ticked; and the character creation's plates, arrows, figures and badges.
Files entrancePictures();

// The title picture: the game's name in gold over a dark outline, on a transparent ground.
std::string titlePng();
// The banner the title picture rests on: a ribbon with cut ends.
std::string bannerPng();
// A word in cream on a transparent ground.
std::string wordPng(const std::string& word);

} // namespace vardel::localworld
