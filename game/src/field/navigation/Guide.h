#pragma once

#include "field/navigation/QuestMarkerKind.h"

#include <string>

namespace jqv::quest {

// The image files of the field's quest navigation: its markers, labels, signpost and trace.
class Guide {
public:
    enum ResourceType : int {
        kMarker = 0,
        kSignpost = 1,
        kTrajectory = 2,
        kGoal = 3,
        kWarp = 4,
        kReserve00 = 5,
        kReserve01 = 6,
        kReserve02 = 7,
        kReserve03 = 8,
        kReserve04 = 9,
    };

    static constexpr const char* kTraceFrames[2] = {"gui/tutorial/tutorial_parts01.png",
                                                    "gui/tutorial/tutorial_parts02.png"};

    Guide() = delete;

    static std::string getPath();
    // A type outside the table gives the marker image.
    static std::string getFileName(const ResourceType& type);
    // A kind outside the table gives the goal label.
    static std::string getLabelFileName(const e_QuestMarkerKind& kind);
};

} // namespace jqv::quest
