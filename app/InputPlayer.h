#pragma once

#include "InputScript.h"

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::gfx {
class SoftwareDevice;
} // namespace engine::gfx

namespace vardel {

// Plays an input script into the engine's input queue, as the screen's touches and the back key
// arrive there, one step after the other. A step that touches a named component waits until one is
// visible and touchable and no input-blocking layer is shown, and touches the topmost one at the centre
// of what is seen of it; a wait for a point ends once a touch there would reach an enabled component;
// a step that waits for something fails after `waitFrames` frames. Main thread.
class InputPlayer {
public:
    // `scriptName` starts the failure messages ("FILE:LINE: ...").
    InputPlayer(const InputScript& script, std::string scriptName, std::uint64_t waitFrames);

    // Before frame `frame` (from 1): posts the current step's events for it.
    void beforeFrame(std::uint64_t frame);
    // Whether the frame about to run is the picture a shot takes, so must be drawn in pixels.
    bool wantsPicture(std::uint64_t frame) const;
    // After the frame ran: a shot writes its picture from `pPixels`.
    void afterFrame(std::uint64_t frame, const engine::gfx::SoftwareDevice* pPixels);

    bool isFinished() const { return m_next >= m_steps.size(); }
    bool hasFailed() const { return !m_failure.empty(); }
    // Empty unless the run failed; else "FILE:LINE: why".
    const std::string& failure() const { return m_failure; }
    // Reports the step still waiting when the frames ran out.
    void failUnfinished();
    // Whether the script takes any picture, so needs the pixel device.
    bool takesPictures() const;

private:
    using Step = InputScript::Step;
    // An event posted at a frame counted from the step's start, once the frames since then have taken
    // at least `seconds` of the engine's time.
    struct TimedEvent {
        std::uint64_t frame;
        double seconds;
        engine::InputEvent event;
    };

    const Step* currentStep() const;
    // Starts the current step if it can start at this frame; false while it waits.
    bool tryStart(const Step& step, std::uint64_t frame);
    bool startTouch(const Step& step);
    void postDueEvents(std::uint64_t frame);
    void finishStep();
    void fail(const Step& step, const std::string& why);
    std::string waitingFor(const Step& step) const;

    std::vector<Step> m_steps;
    std::string m_scriptName;
    std::uint64_t m_waitFrames;
    std::size_t m_next = 0;
    // The last frame prepared, so a frame the loop did not run is not prepared twice.
    std::uint64_t m_lastFrame = 0;
    // The frame the current step became current (its @ frame passed), for the wait limit.
    std::optional<std::uint64_t> m_waitingSince;
    // The started step's events still to post and the frame it started.
    std::vector<TimedEvent> m_events;
    std::uint64_t m_startFrame = 0;
    // The engine's time the frames of the started touch have taken.
    double m_touchSeconds = 0.0;
    // The started wait's last frame.
    std::optional<std::uint64_t> m_waitEnds;
    // The frame the current shot draws in pixels.
    std::optional<std::uint64_t> m_shotFrame;
    std::string m_failure;
};

} // namespace vardel
