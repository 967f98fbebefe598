/*
 * Fetches the server's file list hash, compares its first line with the cached copy and stores the
 * outcome in the login context. The request is asynchronous: onEnter sends it, the reply handler
 * sets the result and calls finish, and onExit turns the result into the next behaviour. Equal
 * hashes move on to the service state check, a difference goes to the exit behaviour, and a failed
 * request re-enters this behaviour until the attempt counter in the context passes its limit.
 */
#include "network/login/VerifyPatchDataBehavior.h"

#include "base/platform/Application.h"
#include "network/LoginServices.h"
#include "network/login/CheckServiceStateBehavior.h"
#include "network/login/Executor.h"
#include "network/login/ExitServiceBehavior.h"
#include "resource/FileSystem.h"

#include <vector>

namespace jqv::login {

namespace {

// Compared with > after the increment in onExit: counting from 0, failures one and two retry, and
// the third makes 3 > 2 and exits.
constexpr std::uint32_t kMaximumAttempts = 2;
constexpr int kUnchanged = 1;
constexpr int kChanged = 2;
constexpr int kRequestFailed = 3;

std::string firstLine(const std::string& text)
{
    // Without a newline, find gives npos and substr returns the whole text; "ab\ncd" gives "ab",
    // and empty text stays empty.
    return text.substr(0, text.find('\n'));
}

} // namespace

void VerifyPatchDataBehavior::onEnter(const std::shared_ptr<Context>& pContext)
{
    // Kept as a member because the reply handler is passed only a status and a body.
    m_pContext = pContext;
    std::shared_ptr<VerifyPatchDataBehavior> pKept = self<VerifyPatchDataBehavior>();
    const bool sent = FeaturePorts::get<LoginServices>().callWebApi(
        webapi::ApiType::Patch, webapi::RequestType::GET, "filelist.hash", {},
        [pKept](int status, const std::string& body) { pKept->onReceiveRemoteFilelist(status, body); });
    // No reply handler will finish the step in this case, so it is done here; patchDataResult
    // keeps its earlier value, and onExit still counts the attempt.
    if (!sent) {
        finish();
    }
}

void VerifyPatchDataBehavior::onReceiveRemoteFilelist(int status, const std::string& body)
{
    // A reply can arrive after this behaviour was dropped; it must then neither write to the
    // context nor finish a step.
    if (isDropped()) {
        return;
    }
    if (status < 200 || status > 299) {
        m_pContext->patchDataResult = kRequestFailed;
    } else {
        std::vector<unsigned char> local;
        // An unreadable local copy counts as a change, not as a failed request, so it leads to the
        // exit behaviour without a retry.
        if (!FileSystem::ReadFile(application::GetCacheDirectory() + "filelist.hash", local)) {
            m_pContext->patchDataResult = kChanged;
        } else {
            const std::string localText(local.begin(), local.end());
            m_pContext->patchDataResult = firstLine(body) == firstLine(localText) ? kUnchanged : kChanged;
        }
    }
    finish();
}

void VerifyPatchDataBehavior::onExit(const std::shared_ptr<Context>& pContext)
{
    // Counted before the choice below, so the limit test includes the attempt that has just ended.
    // The counter lives in the context because a retry enters a new step.
    ++pContext->patchDataAttempts;
    std::shared_ptr<Executor> pRunning = executor();
    if (!pRunning) {
        return;
    }
    if (pContext->patchDataResult == kUnchanged) {
        pRunning->changeBehavior<CheckServiceStateBehavior>();
    } else if (pContext->patchDataResult == kChanged || pContext->patchDataAttempts > kMaximumAttempts) {
        pRunning->changeBehavior<ExitServiceBehavior>();
    } else {
        pRunning->changeBehavior<VerifyPatchDataBehavior>();
    }
}

} // namespace jqv::login
