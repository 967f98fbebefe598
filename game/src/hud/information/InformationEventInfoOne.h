#pragma once

#include "base/utility/MultiID.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jqv {

// One event notice: its banner and detail images, an optional period, its weight in the menu
// banner lottery and its buttons.
class InformationEventInfoOne {
public:
    enum TransitionType : int {
        kTransition_None = 0,
        kTransition_Gacha = 1,
        kTransition_Quest = 2,
        kTransition_Notify = 3,
        kTransition_Browser = 4
    };

    struct ButtonInfo {
        int transitionType = kTransition_None;
        std::string url;
        std::string urlPage;
        std::string buttonImage;
        MultiID questId;
        // The transition word as the settings write it.
        std::string transition;

        // The URL with the player's placeholders filled; empty when there is no URL.
        std::string getURL() const;
        // The button's own image, else the default of its transition type.
        std::string getButtonImageFile() const;
    };

    // True when now lies inside the period; an unset time (0) does not bound it.
    bool isValid(std::int64_t now) const;
    std::string toStringPeriod() const;

    std::string bannerImage;
    std::string detailImage;
    int menuBannerRate = 0;
    std::int64_t startTime = 0;
    std::int64_t finishTime = 0;
    std::vector<ButtonInfo> buttons;
};

// The time as local time in the "period_format" of the information texts.
std::string timeToString(std::int64_t time);

} // namespace jqv
