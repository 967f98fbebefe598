#include "LoginStarter.h"

#include "EntranceStandInScene.h"

#include "network/authentication/Authentication.h"
#include "network/hostentry/ServiceHost.h"
#include "network/login/Login.h"
#include "network/login/RpcCharLoginReq_Response.h"
#include "network/port/ServerCommandPort.h"
#include "resource/ResourceManager.h"
#include "startup/GameInformation.h"
#include "system/logging/Log.h"
#include "system/scene/SceneManager.h"

#include "corelib/json/JSON.h"
#include "protocol/login_social_field/e_GmClCharLoginReplyCode.h"

#include <boost/signals2/connection.hpp>

namespace vardel {

namespace {

const char* const kHostName = "command line";

std::string jsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (char character : text) {
        if (character == '"' || character == '\\') {
            quoted.push_back('\\');
        }
        quoted.push_back(character);
    }
    return quoted + "\"";
}

// A character is in: the game is prepared for the server's first warp, which leads to the field.
void prepareGame(jqv::RpcCharLoginReq_Response* pAnswer)
{
    using Reply = GmClProto::e_GmClCharLoginReplyCode;
    if (!pAnswer || pAnswer->result.value < Reply::E_GMCL_CHAR_LOGIN_SUCCESS ||
        pAnswer->result.value > Reply::E_GMCL_CHAR_LOGIN_SPAWN) {
        return;
    }
    jqv::GameInformation::initializeForPreBeginGame();
}

} // namespace

bool LoginStarter::start(const std::string& hostEntryUrl)
{
    if (!jqv::isOpenableUrl(hostEntryUrl)) {
        jqv::log::push(jqv::log::Network, jqv::log::Error, "The host entry must be an http or https URL.");
        return false;
    }
    const std::string document = std::string(R"({"service":[{"name":")") + kHostName + R"(","url":)" +
                                 jsonString(hostEntryUrl) + "}]}";
    tavol::JSON::Value parsed;
    tavol::string error;
    if (!tavol::JSON::parse(parsed, tavol::string(document.c_str()), error) ||
        !jqv::ServiceHost::initialize(parsed) || !jqv::ServiceHost::switchHost(kHostName)) {
        return false;
    }
    if (!jqv::authentication::IsValidWorldID()) {
        jqv::authentication::SaveWorldID(jqv::authentication::GetDefaultWorldID());
    }
    jqv::log::push(jqv::log::Network, jqv::log::Information, "Logging in with the host entry %s",
                   hostEntryUrl.c_str());
    static boost::signals2::scoped_connection s_characterLogin =
        jqv::login::onReceiveCharacterLoginReqResponse().connect(&prepareGame);
    // The patch directory as a finished patch leaves it, which the account login scene checks.
    jqv::ResourceManager::updatePatchFileList();
    jqv::SceneManager::changeScene(EntranceStandInScene::create(), nullptr);
    return jqv::login::startLogin();
}

} // namespace vardel
