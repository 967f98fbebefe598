#pragma once

#include "network/rpc/AwaitedAnswer.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace GmClProto {
class t_WarpUID;
} // namespace GmClProto

namespace jqv {

// One answer deadline for the whole way of a warp, from its request (for the first warp, from the
// character login it follows) to the scene that takes it running: the field with its own character, a
// battle with its bout. Each of the warp's own steps starts the deadline again: the request, its
// area's entry (known by the warp's id), its finish and the own character. Between the finish and
// the scene that takes the warp's end the deadline rests, since the client itself loads then and the
// server waits for the finish's answer. The way followed is the last requested warp's: a newer request
// takes the place of the warp on its way. When it passes, the missed handler runs once. Main thread
// only.
class WarpWayDeadline {
public:
    explicit WarpWayDeadline(std::function<void()> onMissed);

    // The character login is answered: its first warp is awaited.
    void awaitFirstWarp();
    // A newer request takes the place of the warp on its way; its steps are awaited.
    void warpRequested(const GmClProto::t_WarpUID& wuid);
    // An area's entry or a finish counts only for the warp whose request came: those that follow a
    // warp the client could not read change nothing.
    void warpAreaEntered(const GmClProto::t_WarpUID& wuid);
    void warpFinished();
    // The scene that takes a warp's end waits for what makes it run, when the warp is the one whose
    // way is followed: the end of an older warp, taken while a newer one is on its way, leaves the
    // newer one's wait as it is.
    void awaitOwnCharacter(const GmClProto::t_WarpUID& wuid);
    void ownCharacterAppeared();
    void awaitBout(const GmClProto::t_WarpUID& wuid);
    // The scene that took the warp runs; true when its way was awaited.
    bool arrived();
    void cancel();

private:
    void warpStepCame();
    // True when the warp is the last one requested, whose way is followed.
    bool isFollowed(const GmClProto::t_WarpUID& wuid) const;
    void await(rpc::AwaitedAnswer& answer);
    void stopWaiting();
    static std::uint64_t warpKey(const GmClProto::t_WarpUID& wuid);

    std::function<void()> m_onMissed;
    rpc::AwaitedAnswer m_firstWarp;
    rpc::AwaitedAnswer m_warpSteps;
    rpc::AwaitedAnswer m_ownCharacter;
    rpc::AwaitedAnswer m_bout;
    // The one of the four on its way, if any.
    rpc::AwaitedAnswer* m_pAwaited = nullptr;
    // The request of the warp whose way is followed, kept while the way rests, and what of its steps
    // has come since.
    std::optional<std::uint64_t> m_warpKey;
    bool m_areaEntered = false;
    bool m_finished = false;
};

} // namespace jqv
