// Writes the seed corpus of the platform web answers fuzz target: a push configuration, a character
// detail, download settings and token check answers of the tests, and refusals.
//   platform_web_answers_seeds fuzz/platform_web_answers/corpus
#include "game/testing/SeedCorpus.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// The status bytes, indexes into the target's table (0: 200, 2: 204, 5: 404, 7: 500, 9: a failed
// exchange): the first holds the configuration's status in its low half, the character detail's in
// its high half and the download settings' in bits 2 to 5; the second is the token check's.
std::vector<unsigned char> answer(std::uint8_t statuses, const std::string& body,
                                  std::uint8_t tokenStatus = 0)
{
    std::vector<unsigned char> bytes{statuses, tokenStatus};
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    return testkit::writeSeedCorpus(
        argc, argv,
        {{"config", answer(0x00, R"({"enabled":true,"project_no":"1234567890"})")},
         {"config_wrong_types", answer(0x00, R"({"enabled":1,"project_no":12})")},
         {"detail",
          answer(0x00, R"({"header":{},"body":{"detail":{"cuid":"30064771080","name":"Ann",)"
                       R"("system_number":3,"playercode":12345678,"level":12,"status":{"hp":90}}}})")},
         {"detail_hostile", answer(0x00, R"({"body":{"detail":{"system_number":-7,"playercode":1e300,)"
                                         R"("cuid":"-1","level":"x"},"extra":[]}})")},
         {"download", answer(0x00, R"({"delay":{"connecttimeout":10,"timeout":600,"lowSpeedLimit":1000,)"
                                   R"("lowSpeedTime":60}})")},
         {"download_out_of_range",
          answer(0x00, R"({"delay":{"connecttimeout":-1,"timeout":1e300,"lowSpeedLimit":2147483648,)"
                       R"("lowSpeedTime":"60"}})")},
         {"refused", answer(0x55, R"({"enabled":true,"project_no":"1"})")},
         {"failed_exchange", answer(0x99, "")},
         {"cut_off", answer(0x00, R"({"enabled":tr)")},
         {"token_valid", answer(0x00, R"({"success":1})")},
         {"token_not_valid", answer(0x00, R"({"success":0,"message":"expired"})")},
         {"token_no_content", answer(0x00, "", 2)},
         {"token_refused", answer(0x00, R"({"success":1})", 7)},
         {"token_failed_exchange", answer(0x00, R"({"success":1})", 9)}});
}
