/*
 * Maps FeatureWindow values to the community's window classes for opening, closing, stack lookup
 * and argument checks. The class is one link in an inheritance chain: a value without a case here
 * goes on to HudQuestWindows, and HudGachaWindows passes its unknown values down to this class. A
 * window handled here needs a case in each of the three switches, or that request falls through to
 * the base class.
 */
#include "startup/adapters/hud/HudCommunityWindows.h"

#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "community/BlackList.h"
#include "community/CommunityBoard.h"
#include "community/CommunityJoin.h"
#include "community/HunterNameSearch.h"
#include "community/HunterSearch.h"
#include "community/character/detail/CharacterStatusWindow.h"
#include "gui/WindowManager.h"

namespace jqv {

namespace {

using CharInfoCapsule = CCCapsule<CommunityCharInfo>;

} // namespace

// Only CommunityJoin and CharacterStatusWindow use the argument among the windows handled here;
// the others ignore it.
bool HudCommunityWindows::createWindow(FeatureWindow window, const engine::Rect& rect, engine::Ref* pArgument)
{
    switch (window) {
    case FeatureWindow::BlackList:
        return gui::WindowManager::createWindow<BlackList>(nullptr, rect);
    case FeatureWindow::CommunityBoard:
        return gui::WindowManager::createWindow<CommunityBoard>(nullptr, rect);
    case FeatureWindow::CommunityJoin:
        // The cast yields null both for a null argument and for one of another type, so
        // createOrOpen sees no difference between them.
        return CommunityJoin::createOrOpen(rect, dynamic_cast<CommunityJoinOpenInfo*>(pArgument));
    case FeatureWindow::CharacterStatusWindow: {
        // The record is kept until the queued creation copies it.
        auto* pRecord = dynamic_cast<CharInfoCapsule*>(pArgument);
        // Without a matching capsule an empty shared pointer is passed and the window is still
        // requested.
        return gui::WindowManager::createWindow<CharacterStatusWindow>(
            nullptr, rect, pRecord ? cc_make_shared(pRecord) : std::shared_ptr<CharInfoCapsule>());
    }
    case FeatureWindow::HunterSearch:
        return HunterSearch::createOrOpen(rect);
    case FeatureWindow::HunterNameSearch:
        return HunterNameSearch::createOrOpen(rect);
    default:
        return HudQuestWindows::createWindow(window, rect, pArgument);
    }
}

bool HudCommunityWindows::closeWindow(FeatureWindow window)
{
    switch (window) {
    case FeatureWindow::BlackList:
        return gui::WindowManager::executeCloseWindow<BlackList>();
    case FeatureWindow::CommunityBoard:
        return gui::WindowManager::executeCloseWindow<CommunityBoard>();
    case FeatureWindow::CommunityJoin:
        return gui::WindowManager::executeCloseWindow<CommunityJoin>();
    case FeatureWindow::CharacterStatusWindow:
        return gui::WindowManager::executeCloseWindow<CharacterStatusWindow>();
    case FeatureWindow::HunterSearch:
        return gui::WindowManager::executeCloseWindow<HunterSearch>();
    case FeatureWindow::HunterNameSearch:
        return gui::WindowManager::executeCloseWindow<HunterNameSearch>();
    default:
        return HudQuestWindows::closeWindow(window);
    }
}

// A window counts as stacked when the manager's search finds one of its class.
bool HudCommunityWindows::isStacked(FeatureWindow window) const
{
    switch (window) {
    case FeatureWindow::BlackList:
        return gui::WindowManager::searchWindow<BlackList>() != nullptr;
    case FeatureWindow::CommunityBoard:
        return gui::WindowManager::searchWindow<CommunityBoard>() != nullptr;
    case FeatureWindow::CommunityJoin:
        return gui::WindowManager::searchWindow<CommunityJoin>() != nullptr;
    case FeatureWindow::CharacterStatusWindow:
        return gui::WindowManager::searchWindow<CharacterStatusWindow>() != nullptr;
    case FeatureWindow::HunterSearch:
        return gui::WindowManager::searchWindow<HunterSearch>() != nullptr;
    case FeatureWindow::HunterNameSearch:
        return gui::WindowManager::searchWindow<HunterNameSearch>() != nullptr;
    default:
        return HudQuestWindows::isStacked(window);
    }
}

// Tests for the same types that createWindow casts to, so the two have to change together. A null
// argument gives false here, although createWindow would still go ahead with it. The remaining
// windows, including those above that ignore their argument, are answered by the base class.
bool HudCommunityWindows::isOpenArgument(FeatureWindow window, engine::Ref* pArgument) const
{
    if (window == FeatureWindow::CommunityJoin) {
        return dynamic_cast<CommunityJoinOpenInfo*>(pArgument) != nullptr;
    }
    if (window == FeatureWindow::CharacterStatusWindow) {
        return dynamic_cast<CharInfoCapsule*>(pArgument) != nullptr;
    }
    return HudQuestWindows::isOpenArgument(window, pArgument);
}

} // namespace jqv
