#pragma once

#include "quest/tutorial/TutorialSeals.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>

namespace jqv {

namespace gui {
class Component;
class Image;
} // namespace gui

// Keeps the buttons a new character has not unlocked covered or hidden and untouchable until their
// event flag stands, then restores them and announces the opened features one pop-up at a time.
class TutorialSealer : public TutorialSeals {
public:
    struct SealInfo {
        engine::RefPtr<gui::Component> pIcon;
        // A child of the icon; none without an icon.
        gui::Image* pCover = nullptr;
    };
    using Pending = std::deque<int>;

    static constexpr float kPopUpWidth = 450.0F;
    static constexpr float kPopUpHeight = 300.0F;

    TutorialSealer();
    ~TutorialSealer() override;

    // The key of the flag's announcement in "popUp_tutorial_texts", or null when it is not announced.
    static const char* announcementKey(int flag);

    void checkIconSealByFlag(int flag, gui::Component* pIcon, const std::string& coverPicture) override;
    void checkIconSealByFlag(int flag, gui::Component* pIcon) override;
    void startPopUpUnsealWindow() override;
    void wipeSealMap() override;

    bool isIconSealed(int flag, const gui::Component* pIcon) const;
    void sealIcon(int flag, SealInfo info);
    // Lifts every seal of the flag and queues its announcement once per seal.
    void unsealIcon(int flag);
    // Lifts one seal without announcing it.
    static void unsealIcon(SealInfo& seal);
    void onUnsealIcon(int flag);

    std::size_t getSealCount() const { return m_seals.size(); }
    const Pending& getPending() const { return *m_pPending; }

private:
    // Shows the oldest pending announcement; its dismissal shows the next.
    static void onStartPopUpUnsealWindow(const std::shared_ptr<Pending>& pPending);

    std::unordered_multimap<std::uint32_t, SealInfo> m_seals;
    // Shared with the pop-up callbacks, which may run after the sealer is gone.
    std::shared_ptr<Pending> m_pPending;
};

} // namespace jqv
