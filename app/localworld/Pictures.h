#pragma once

#include "localworld/Canvas.h"
#include "localworld/Files.h"

#include <cstdint>
#include <string>

namespace vardel::localworld {

// The pictures the program packages: the entrance's, the HUD's panels and buttons, the chat's parts,
// the loading screen's, the number sheets, the field's background and the ring of a tapped tile.
Files pictures();

// A nine-slice frame: the fill, lit at the top, inside a bevelled border four pixels wide with
// studs at its corners, so that the frame keeps its edge at any size. Both colours are made opaque.
std::string framePng(int width, int height, const Rgba& fill, const Rgba& border);

// The same frame's border alone, its middle clear: a mark laid over what it frames.
std::string borderPng(int width, int height, const Rgba& border);

// A range of hills across the picture: everything below its ridge, which waves about `base` by up to
// `amplitude` pixels, takes the colour, lighter at the crest.
void paintRange(Canvas& canvas, int base, int amplitude, float period, int seed, const Rgba& colour);

// A picture of one colour.
std::string plainPng(int width, int height, const Rgba& colour);

// The number sheets' texture: each digit's frame holds the digit, light on a clear ground with a dark
// shadow; the prefix's and the suffix's frames stay clear.
std::string digitsTexture();
// The same digits in the face and shadow given, for a light ground.
std::string digitsTexture(const Rgba& face, const Rgba& shadow);

// A tab's picture, 56 pixels high: its word on a dark band, lit when chosen.
std::string tabPng(const std::string& word, bool selected, int width = 150, int wordScale = 3);

} // namespace vardel::localworld
