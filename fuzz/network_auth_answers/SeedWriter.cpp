// Writes the game server's login answers into the seed corpus of the authentication answers fuzz
// target, beside its web answers: a success with a session token, a refusal with its reason, a
// suspension, a refused session token and the client version's refusal, which ends nothing; each on
// its own and to the login executor's authentication.
//   network_auth_answers_seeds fuzz/network_auth_answers/corpus
#include "game/testing/SeedCorpus.h"

#include "protocol/login_social_field.h"
#include "protocol/procedures/ClientGmClProtoProcedureBinaryGenerator.h"
#include "protocol/runtime/ProcedureEncoding.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The request bytes of the login answer on its own and to the executor's authentication, and a
// status byte the answer does not read.
constexpr unsigned char kLoginAnswer = 8;
constexpr unsigned char kExecutorLoginAnswer = 9;
constexpr unsigned char kUnreadStatus = 0;

std::vector<unsigned char> loginAnswer(int code, const std::string& message,
                                       const std::vector<unsigned char>& token, int expiredAt,
                                       unsigned char request = kLoginAnswer)
{
    tavol::Buffer buffer(0);
    GmClProto::runtime::writeProcedure(
        buffer,
        GmClProto::ClientGmClProtoProcedureBinaryGenerator::FUNCTION_ID_C_GMCL_TW_ACCOUNT_LOGIN_REQ_Response,
        GmClProto::AccountLoginResult(GmClProto::e_GmClAccountLoginResultCode(code), tavol::string(message)),
        GmClProto::t_arrSecureSessionToken(tavol::vector<unsigned char>(token.begin(), token.end())),
        expiredAt);
    const unsigned char* pBytes = buffer.getStorage().data();
    // The target writes the procedure's id itself.
    std::vector<unsigned char> seed{request, kUnreadStatus};
    seed.insert(seed.end(), pBytes + sizeof(unsigned int), pBytes + buffer.getUsedSize());
    return seed;
}

} // namespace

int main(int argc, char** argv)
{
    using Code = GmClProto::e_GmClAccountLoginResultCode;
    const std::vector<unsigned char> token(32, 0x5a);
    return testkit::writeSeedCorpus(
        argc, argv,
        {{"login_success", loginAnswer(Code::E_GMCL_ACCLOGIN_SUCCESS, "", token, 1700003600)},
         {"login_disallowed", loginAnswer(Code::E_GMCL_ACCLOGIN_DISALLOW, "banned until Monday", {}, 0)},
         {"login_suspended", loginAnswer(Code::E_GMCL_ACCLOGIN_SUSPENDED, "suspended", {}, 0)},
         {"login_session_refused", loginAnswer(Code::E_GMCL_ACCLOGIN_INVALID_SESSION_TOKEN, "", {}, 0)},
         {"login_old_client", loginAnswer(Code::E_GMCL_ACCLOGIN_CLIENT_VERSION_ERROR, "", {1, 2, 3}, -1)},
         {"run_login_success",
          loginAnswer(Code::E_GMCL_ACCLOGIN_SUCCESS, "", token, 1700003600, kExecutorLoginAnswer)},
         {"run_login_disallowed",
          loginAnswer(Code::E_GMCL_ACCLOGIN_DISALLOW, "banned until Monday", {}, 0, kExecutorLoginAnswer)},
         {"run_login_suspended",
          loginAnswer(Code::E_GMCL_ACCLOGIN_SUSPENDED, "suspended", {}, 0, kExecutorLoginAnswer)},
         {"run_login_unknown", loginAnswer(Code::E_GMCL_ACCLOGIN_UNKNOWN, "", {}, 0, kExecutorLoginAnswer)},
         {"run_login_session_refused",
          loginAnswer(Code::E_GMCL_ACCLOGIN_INVALID_SESSION_TOKEN, "", {}, 0, kExecutorLoginAnswer)}});
}
