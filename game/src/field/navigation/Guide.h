#pragma once

#include "field/navigation/QuestMarkerKind.h"

#include "engine/gfx/BlendFunc.h"
#include "engine/scene/Node.h"

#include <string>

namespace jqv::quest {

// A sign of the field's quest navigation that fades in and out as it is shown and hidden; its
// image files are the markers', labels', signpost's and trace's.
class Guide : public engine::Node {
public:
    static constexpr float kFadeOutTime = 0.2f;
    static constexpr float kFadeInTime = 0.4f;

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

    static std::string getPath();
    // Source alpha onto one.
    static engine::gfx::BlendFunc blendFuncAdd();
    // A type outside the table gives the marker image.
    static std::string getFileName(const ResourceType& type);
    // A kind outside the table gives the goal label.
    static std::string getLabelFileName(const e_QuestMarkerKind& kind);

    // Fades in unless shown already.
    void show();
    // Fades out unless hidden already.
    void hide();
    bool isShown() const { return m_shown; }
    // Fading out ends paused and invisible; fading in resumes the node first.
    void fade(bool out);
    void onFadeOut();

protected:
    Guide() = default;
    ~Guide() override;

private:
    bool m_shown = true;
};

} // namespace jqv::quest
