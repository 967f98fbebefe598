/*
 * Builds image paths for the navigation signs and fades a sign in or out. show and hide act on a
 * change of m_shown and flip it when the fade starts, not when it ends. A fade out finishes in
 * onFadeOut, which pauses and hides the node.
 */
#include "field/navigation/Guide.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"

#include <array>

namespace jqv::quest {

namespace {

// The order is fixed by ResourceType, whose values are the indices here.
const std::array<const char*, 10> kFileNames{
    "marker.png",    "signpos.png",   "trajectory.png", "goal.png",      "warp.png",
    "reserve00.png", "reserve01.png", "reserve02.png",  "reserve03.png", "reserve04.png"};

} // namespace

std::string Guide::getPath()
{
    return "gui/quest/navigation/";
}

std::string Guide::getFileName(const ResourceType& type)
{
    const int index = type >= kMarker && type <= kReserve04 ? type : kMarker;
    return getPath() + kFileNames.at(static_cast<std::size_t>(index));
}

std::string Guide::getLabelFileName(const e_QuestMarkerKind& kind)
{
    // Kinds 1 to 7 name the images from the goal on.
    const int index = kind >= kQuestMarkerGoal && kind <= kQuestMarkerReserve04 ? kind + kGoal - 1 : kGoal;
    // Warp, kind 2, gives 2 + 3 - 1 = 4, warp.png; kind 7 gives 9, the last entry.
    return getPath() + kFileNames.at(static_cast<std::size_t>(index));
}

Guide::~Guide()
{
    // The fade calls back into the guide, so it may not outlive it.
    stopAllActions();
}

engine::gfx::BlendFunc Guide::blendFuncAdd()
{
    return engine::gfx::BlendFunc{engine::gfx::BlendFactor::SrcAlpha, engine::gfx::BlendFactor::One};
}

void Guide::show()
{
    if (!m_shown) {
        fade(false);
        m_shown = true;
    }
}

void Guide::hide()
{
    if (m_shown) {
        fade(true);
        m_shown = false;
    }
}

void Guide::fade(bool out)
{
    // Ends a fade still running, so that a pending onFadeOut can't hide a sign that was just shown
    // again.
    stopAllActions();
    if (out) {
        runAction(engine::Sequence::create(
            {engine::FadeTo::create(kFadeOutTime, 0), engine::Call::create([this] { onFadeOut(); })}));
        return;
    }
    // An earlier onFadeOut may have left the node paused and invisible, so both are undone before
    // the fade in starts.
    resume();
    setVisible(true);
    runAction(engine::FadeTo::create(kFadeInTime, 255));
}

void Guide::onFadeOut()
{
    pause();
    setVisible(false);
}

} // namespace jqv::quest
