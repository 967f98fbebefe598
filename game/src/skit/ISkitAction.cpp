/*
 * Holds the shared defaults and helpers of skit actions: parsing of tab-terminated arguments and
 * the early finish of a node's timed work. `readArgument` and `readInt` share the caller's
 * `position` cursor, which moves only when a tab was found, so calls must follow the argument
 * order of the line.
 */
#include "skit/ISkitAction.h"

#include "skit/SkitEventPlayer.h"

#include "engine/actions/IntervalAction.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace jqv {

void ISkitAction::reset()
{
}

bool ISkitAction::isPlayerReady(const SkitEventPlayer* pPlayer)
{
    return pPlayer && pPlayer->isUIReady();
}

void ISkitAction::parseToInt(int& out, const std::string& text, std::size_t begin, std::size_t end)
{
    if (begin >= end || begin >= text.size()) {
        return;
    }
    std::istringstream stream(text.substr(begin, end - begin));
    int value = 0;
    // A number too large for an int is stored as the nearest int limit, not as 0.
    stream >> value;
    out = value;
}

void ISkitAction::skipAction(engine::Node* pNode)
{
    if (!pNode || pNode->getNumberOfRunningActions() == 0) {
        return;
    }
    pNode->pause();
    for (const engine::RefPtr<engine::Action>& pAction : pNode->getRunningActions()) {
        auto* pInterval = dynamic_cast<engine::IntervalAction*>(pAction.get());
        if (pInterval && (pAction->getTag() == 0 || pAction->getTag() == 1) && !pInterval->isDone()) {
            // Steps by exactly the time left: a duration of 2.0 with 0.5 elapsed is stepped by
            // 1.5.
            pInterval->step(pInterval->getDuration() - pInterval->getElapsed());
        }
    }
    pNode->resume();
}

bool ISkitAction::readArgument(const std::string& text, std::size_t& position, std::string& out)
{
    const std::size_t tab = text.find('\t', position);
    if (tab == std::string::npos) {
        return false;
    }
    out = text.substr(position, tab - position);
    position = tab + 1;
    return true;
}

bool ISkitAction::readInt(const std::string& text, std::size_t& position, int& out)
{
    const std::size_t tab = text.find('\t', position);
    if (tab == std::string::npos) {
        return false;
    }
    // An empty argument gives an empty range, so `out` keeps the caller's value and the call still
    // succeeds.
    parseToInt(out, text, position, tab);
    position = tab + 1;
    return true;
}

bool ISkitAction::readBool(const std::string& text)
{
    std::string lower = text;
    // The unsigned char parameter matters: `std::tolower` is undefined for most negative values,
    // which bytes of non-ASCII text can be.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return lower == "true";
}

} // namespace jqv
