#pragma once

#include "quest/tutorial/TutorialManager.h"

namespace jqv {

// Makes the tutorial's pieces: the two layers, the icon sealer and one player per topic with its
// event flags.
class TutorialPlayerSet {
public:
    static TutorialManager::Parts makeParts();
};

} // namespace jqv
