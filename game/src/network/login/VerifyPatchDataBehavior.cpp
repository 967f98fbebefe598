#include "network/login/VerifyPatchDataBehavior.h"

#include "network/LoginServices.h"
#include "network/login/CheckServiceStateBehavior.h"
#include "network/login/Executor.h"
#include "network/login/ExitServiceBehavior.h"
#include "platform/android/jni/Application.h"
#include "resource/FileSystem.h"

#include <vector>

namespace jqv::login {

namespace {

constexpr std::uint32_t kMaximumAttempts = 2;
constexpr int kUnchanged = 1;
constexpr int kChanged = 2;
constexpr int kRequestFailed = 3;

std::string firstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

} // namespace

void VerifyPatchDataBehavior::onEnter(const std::shared_ptr<Context>& context)
{
    m_context = context;
    std::shared_ptr<VerifyPatchDataBehavior> kept = self<VerifyPatchDataBehavior>();
    const bool sent = FeaturePorts::get<LoginServices>().callWebApi(
        webapi::ApiType::Patch, webapi::RequestType::GET, "filelist.hash", {},
        [kept](int status, const std::string& body) { kept->onReceiveRemoteFilelist(status, body); });
    if (!sent) {
        finish();
    }
}

void VerifyPatchDataBehavior::onReceiveRemoteFilelist(int status, const std::string& body)
{
    if (isDropped()) {
        return;
    }
    if (status < 200 || status > 299) {
        m_context->patchDataResult = kRequestFailed;
    } else {
        std::vector<unsigned char> local;
        if (!FileSystem::ReadFile(application::GetCacheDirectory() + "filelist.hash", local)) {
            m_context->patchDataResult = kChanged;
        } else {
            const std::string localText(local.begin(), local.end());
            m_context->patchDataResult = firstLine(body) == firstLine(localText) ? kUnchanged : kChanged;
        }
    }
    finish();
}

void VerifyPatchDataBehavior::onExit(const std::shared_ptr<Context>& context)
{
    ++context->patchDataAttempts;
    std::shared_ptr<Executor> running = executor();
    if (!running) {
        return;
    }
    if (context->patchDataResult == kUnchanged) {
        running->changeBehavior<CheckServiceStateBehavior>();
    } else if (context->patchDataResult == kChanged || context->patchDataAttempts > kMaximumAttempts) {
        running->changeBehavior<ExitServiceBehavior>();
    } else {
        running->changeBehavior<VerifyPatchDataBehavior>();
    }
}

} // namespace jqv::login
