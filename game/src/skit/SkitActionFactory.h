#pragma once

#include <memory>
#include <string>
#include <vector>

namespace jqv {

class ISkitAction;
class SkitEventPlayer;

// Turns a command line of a basic command into its action: the command name, then its arguments,
// each behind one tab.
class SkitActionFactory {
public:
    using Creator = std::unique_ptr<ISkitAction> (*)(SkitEventPlayer*, const std::string&);
    struct Row {
        const char* name;
        Creator create;
    };

    // Null without a player, a tab or a row, or when the action refuses its arguments: the line then
    // goes to the converter.
    static std::unique_ptr<ISkitAction> createSkitAction(SkitEventPlayer* pPlayer, const std::string& line);
    // Destroys every action in list order and empties the list; a missing list is ignored.
    static void removeSkitActions(std::vector<std::unique_ptr<ISkitAction>>* pActions);

    static const std::vector<Row>& rows();
};

} // namespace jqv
