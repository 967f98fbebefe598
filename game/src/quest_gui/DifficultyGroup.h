#pragma once

namespace jqv::gui {
class Group;
}

namespace jqv::quest {

// The difficulty's stars side by side, two apart, the group pinned by its lower left corner: stars
// 1 to 5 are "gui/quest/board/star_01.png", 6 to 8 "star_02.png", 9 and 10 "star_03.png", and further
// stars are not drawn. Autoreleased; null when the difficulty shows no stars. A star whose picture
// cannot be made is left out.
gui::Group* createDifficultyGroup(int difficulty);

} // namespace jqv::quest
