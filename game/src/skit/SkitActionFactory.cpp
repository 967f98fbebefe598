/*
 * Maps the command name at the start of a script line to the `create` function of one action class
 * and passes it the rest of the line. Names are compared exactly, row by row, against a fixed
 * table. A null result covers both an unknown name and refused arguments; the caller cannot tell
 * them apart and tries the line as a package command.
 */
#include "skit/SkitActionFactory.h"

#include "resource/FileSystem.h"
#include "skit/ISkitAction.h"
#include "skit/action/SkitAct_DelImage.h"
#include "skit/action/SkitAct_DelText.h"
#include "skit/action/SkitAct_MovImage.h"
#include "skit/action/SkitAct_PlayBGM.h"
#include "skit/action/SkitAct_PlaySE.h"
#include "skit/action/SkitAct_PopEffect.h"
#include "skit/action/SkitAct_PopEffect_Loop.h"
#include "skit/action/SkitAct_PopSprite.h"
#include "skit/action/SkitAct_PopText.h"
#include "skit/action/SkitAct_ReopenBGM.h"
#include "skit/action/SkitAct_StopBGM.h"
#include "skit/action/SkitAct_StopLoop.h"
#include "skit/action/SkitAct_StopSE.h"
#include "skit/action/SkitAct_SyncAction.h"
#include "skit/action/SkitAct_SyncEffect.h"
#include "skit/action/SkitAct_WaitClick.h"
#include "skit/action/SkitAct_WaitTime.h"

namespace jqv {

namespace {

// POP_IMAGE chooses by the extension of its file name; capitals choose nothing.
std::unique_ptr<ISkitAction> createPopImage(SkitEventPlayer* pPlayer, const std::string& arguments)
{
    // Without a tab `find` gives npos and the whole text is the file name.
    const std::string fileName = arguments.substr(0, arguments.find('\t'));
    const std::string extension = FileSystem::FileExtention(fileName);
    if (extension == "png" || extension == "dds") {
        return SkitAct_PopSprite::create(pPlayer, arguments);
    }
    if (extension == "qxan") {
        return SkitAct_PopEffect::create(pPlayer, arguments);
    }
    // Another extension counts as refused arguments, so the line is handed on like an unknown
    // command.
    return nullptr;
}

} // namespace

const std::vector<SkitActionFactory::Row>& SkitActionFactory::rows()
{
    // Built on the first call and shared afterwards. Every creator has the same signature, so a
    // new command needs only a row here and its include.
    static const std::vector<Row> kRows = {
        {"POP_TEXT", &SkitAct_PopText::create},
        {"DEL_TEXT", &SkitAct_DelText::create},
        {"POP_IMAGE", &createPopImage},
        {"POP_IMAGE_LOOP", &SkitAct_PopEffect_Loop::create},
        {"DEL_IMAGE", &SkitAct_DelImage::create},
        {"MOV_IMAGE", &SkitAct_MovImage::create},
        {"STOP_LOOP", &SkitAct_StopLoop::create},
        {"WAIT_CLICK", &SkitAct_WaitClick::create},
        {"SYNC_ACTION", &SkitAct_SyncAction::create},
        {"SYNC_EFFECT", &SkitAct_SyncEffect::create},
        {"WAIT_TIME", &SkitAct_WaitTime::create},
        {"PLAY_SE", &SkitAct_PlaySE::create},
        {"STOP_SE", &SkitAct_StopSE::create},
        {"PLAY_BGM", &SkitAct_PlayBGM::create},
        {"STOP_BGM", &SkitAct_StopBGM::create},
        {"REOPEN_BGM", &SkitAct_ReopenBGM::create},
    };
    return kRows;
}

std::unique_ptr<ISkitAction> SkitActionFactory::createSkitAction(SkitEventPlayer* pPlayer,
                                                                 const std::string& line)
{
    if (!pPlayer || line.empty()) {
        return nullptr;
    }
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) {
        return nullptr;
    }
    const std::string name = line.substr(0, tab);
    // The added tab closes the last argument, because the read helpers accept an argument only
    // when a tab follows it. "WAIT_TIME", a tab and "30" gives the arguments "30" plus a tab.
    const std::string arguments = line.substr(tab + 1) + '\t';
    for (const Row& row : rows()) {
        if (name == row.name) {
            return row.create(pPlayer, arguments);
        }
    }
    return nullptr;
}

void SkitActionFactory::removeSkitActions(std::vector<std::unique_ptr<ISkitAction>>* pActions)
{
    if (!pActions) {
        return;
    }
    // Each action is destroyed here from front to back, since `clear` alone promises no order. The
    // list keeps its length, with null entries, until the loop is over.
    for (std::unique_ptr<ISkitAction>& pAction : *pActions) {
        pAction.reset();
    }
    pActions->clear();
}

} // namespace jqv
