#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"

namespace jqv {

class NetworkObject;

// Opens the screens a server script asks for (network events 77 and 78) by their window
// identifier.
class WindowOpenReceiver : public engine::Ref {
public:
    static constexpr int kNpcDialogue = 1;
    static constexpr int kQuestRoomSelect = 100;
    static constexpr int kQuestChapterList = 110;
    static constexpr int kCharacterMake = 120;
    static constexpr int kCharacterMakeOther = 121;
    static constexpr int kHomeMenu = 130;
    static constexpr int kChatGroupSearch = 200;
    static constexpr int kQuestBoard = 1;

    static WindowOpenReceiver* getInstance();

    bool initialize();
    void terminate();

    void receiveWindowOpen(NetworkObject* pObject);
    void receiveWindowClose(NetworkObject* pObject);

protected:
    WindowOpenReceiver() = default;
    ~WindowOpenReceiver() override = default;

private:
    // Empty, so that the windows take their own default layout.
    engine::Rect m_rect;
};

} // namespace jqv
