/*
 * Plays the keeper's side of a short dialogue, driven by what the client sends. A finished warp
 * brings the keeper's appearance, a talk to it brings the talk response and then the window with
 * the greeting, and the client's response to the window brings its close. No step is remembered
 * between calls, so each procedure is answered by itself, and one that matches none of the three
 * gets nothing.
 */
#include "testing/login/world/FieldNpc.h"

#include "testing/login/LocalLoginWorld.h"
#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"

namespace testkit {
namespace {

constexpr std::uint32_t kWarpFinishResponse = 0x217e2502;
constexpr std::uint32_t kTalkResponse = 0xd75a0bdf;
constexpr std::uint32_t kWindowOpen = 0x8cefd84b;
constexpr std::uint32_t kWindowOpenResponse = 0xfc68dee3;
constexpr std::uint32_t kWindowClose = 0x18f2c1be;
// The dialogue's script and window.
constexpr int kScriptUidLow = 7;
constexpr int kDialogueWindow = 1;
// The dialogue's controls: the talk frame shown, the name plate hidden, the text and the button that
// goes on past the last page.
constexpr int kShowTalkControl = 1000;
constexpr int kHideNameControl = 100;
constexpr int kTextControl = 200;
constexpr int kNextControl = 400;

} // namespace

void FieldNpc::answer(ScriptedPeer& peer, const PeerUnit& unit)
{
    GameProcedureReader reader(unit.payload);
    if (reader.procedureId() == kWarpFinishResponse) {
        peer.sendGameProcedure(kKeeper.appearance(m_world.areaUidLow()));
    } else if (kKeeper.isTalkedToBy(unit.payload)) {
        // The 4 in the window message counts the controls after it, each an id and two texts, so
        // adding or removing a control must change it too.
        peer.sendGameProcedure(GameProcedureWriter(kTalkResponse).i32(0).bytes());
        // The script's uid, the window, one page of text with its button.
        peer.sendGameProcedure(GameProcedureWriter(kWindowOpen)
                                   .i32(0)
                                   .i32(kScriptUidLow)
                                   .i32(kDialogueWindow)
                                   .u32(1)
                                   .u32(4)
                                   .i32(kShowTalkControl)
                                   .text("")
                                   .text("")
                                   .i32(kHideNameControl)
                                   .text("")
                                   .text("")
                                   .i32(kTextControl)
                                   .text(kGreeting)
                                   .text("")
                                   .i32(kNextControl)
                                   .text("Next")
                                   .text("")
                                   .bytes());
    } else if (reader.procedureId() == kWindowOpenResponse) {
        // The response's own fields are not read: whatever it holds, the window closes, named by
        // the script uid it was opened with.
        peer.sendGameProcedure(GameProcedureWriter(kWindowClose).i32(0).i32(kScriptUidLow).bytes());
    }
}

} // namespace testkit
