#pragma once

#include "sixth_sense/HomeSixthSense.h"

namespace jqv {

// The home page's community half, the character detail view, beside the sixth sense's share of the
// own status.
class HomePageCommunity : public sixth_sense::HomeSixthSense {
public:
    CharacterDetailPart* createCharacterDetail() override;
};

} // namespace jqv
