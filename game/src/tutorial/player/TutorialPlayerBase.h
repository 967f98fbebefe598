#pragma once

#include "quest/tutorial/TutorialPlayer.h"

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace jqv {

class TutorialArrow;
class TutorialHUD;
class TutorialHUDLayers;
class TutorialNewHint;

// One tutorial topic: its event flags and whether they all stood once, with the helpers every topic
// uses to find its arrows on the two layers, darken the screen, show texts and send flags.
class TutorialPlayerBase : public TutorialPlayer {
public:
    static constexpr std::uint8_t kMaskAlpha = 125;
    // Passed as the tag to keep, it closes a whole range.
    static constexpr int kCloseWholeRange = 1018;

    TutorialPlayerBase(std::vector<int> flags, const TutorialHUDLayers* pLayers);

    // True once every flag stood at one call; cached until another character logs in.
    bool isTutorialOver();
    const std::vector<int>& getEventFlags() const { return m_flags; }

    // The layer's child with the tag, or null; the live forms skip closing ones.
    static TutorialArrow* getTutorialArrow(TutorialHUD* pLayer, int tag);
    static TutorialArrow* getLiveTutorialArrow(TutorialHUD* pLayer, int tag);
    static TutorialNewHint* getTutorialNewHint(TutorialHUD* pLayer, int tag);

    static bool isFlagStand(int flag);
    // Sends the flag's new value on the game-server connection when there is one; never waits.
    static void sendFlag(int flag, bool value);
    static std::string localText(const std::string& table, const std::string& key);
    // A system pop-up of 450 x 450 with OK at once.
    static void showWindow(const std::string& text);
    // A tutorial message on the field presentation queue; the callback runs when it is dismissed.
    static void queueMessage(const std::string& text, std::function<void()> onEnd = {});

    static engine::Vec2 worldPositionOf(const engine::Node& node);
    // The product of the scales of the node's ancestors (not of the node itself).
    static engine::Vec2 ancestorScale(const engine::Node& node);
    // The button's normal-state part size, or the node's own content size when it is no button.
    static engine::Size normalSizeOf(const engine::Node& node);

protected:
    // Clears what the topic remembers of the previous character.
    virtual void resetState() {}

    TutorialHUD* fieldLayer() const;
    TutorialHUD* uiLayer() const;
    void maskOff() const;
    void maskOn(const engine::Rect& hole) const;
    void setMaskRect(const engine::Rect& hole) const;
    // Ends every live arrow of the range [first, last] but `keep`, on the field layer first; nothing
    // unless both layers exist.
    void closeAllBut(int first, int last, int keep) const;

private:
    std::vector<int> m_flags;
    const TutorialHUDLayers* m_pLayers;
    bool m_over = false;
    std::uint64_t m_ownerCUID = 0;
};

} // namespace jqv
