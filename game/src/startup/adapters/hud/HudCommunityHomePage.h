#pragma once

#include "sixth_sense/HomeSixthSense.h"

namespace jqv {

// The home page's community half, the character detail view and the own character's record, beside
// the sixth sense's share of the own status.
class HudCommunityHomePage : public sixth_sense::HomeSixthSense {
public:
    CharacterDetailPart* createCharacterDetail() override;
    // Gives the own character the record's player code.
    bool updateCommunityCharInfo(const json11::Json& answer, std::string& error) override;
};

} // namespace jqv
