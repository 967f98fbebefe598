#pragma once

#include <string>

namespace jqv::gui {
class Component;
}

// What the box gacha components share: their layout taken as their own frame, and the white or grey
// of what still holds prizes or is all acquired.
namespace jqv::gacha::boxgacha {

constexpr unsigned char kWhite = 255;
constexpr unsigned char kGrey = 120;

// Builds the layout file, gives the owner its size, anchor point and anchor flags and adds it; null
// after the "Failed to load [name] file." line when it cannot be built.
gui::Component* buildLayout(gui::Component& owner, const std::string& path, const char* pName);
// White while prizes remain, grey once all are acquired.
void shade(gui::Component& component, bool remaining);

} // namespace jqv::gacha::boxgacha
