#pragma once

#include "hud/port/CharacterDetailPart.h"
#include "network/port/FeaturePorts.h"

#include "base/json11/Json.h"

#include <string>

namespace jqv {

// What the home menu's top page reaches of the features above the HUD: the community's character
// detail view and record, the sixth sense's share of the own status and the fusion's pending result.
// Without them the page shows no detail view, reads no record, the own status keeps no sixth-sense
// share and no pending fusion result is written back.
class HomePagePort {
public:
    static constexpr const char* kName = "HomePagePort";

    virtual ~HomePagePort() = default;

    // The detail view on the page (autoreleased), null without the community's view.
    virtual CharacterDetailPart* createCharacterDetail()
    {
        FeaturePorts::logNotWired(kName, __func__);
        return nullptr;
    }

    // Takes the community's answer for the own character; false with the reason in `error` when the
    // answer is no character record.
    virtual bool updateCommunityCharInfo(const json11::Json& answer, std::string& error)
    {
        FeaturePorts::logNotWired(kName, __func__);
        return true;
    }
    // Recomputes the own status's sixth-sense share from the equipped sixth sense and weapon.
    virtual void refreshSixthSense() { FeaturePorts::logNotWired(kName, __func__); }
    // Writes back a fusion result still pending on the server, showing its result window.
    virtual void writeBackPendingFusionResult() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
