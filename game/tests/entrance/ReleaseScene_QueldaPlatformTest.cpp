#include "entrance/ReleaseScene_QueldaPlatform.h"

#include <gtest/gtest.h>

namespace {

using jqv::ReleaseScene_QueldaPlatform;

TEST(ReleaseScene_QueldaPlatformLogin, TheSdkResultOnlyStoresTheNextState)
{
    const struct {
        int flag;
        int platform;
        int state;
    } cases[] = {
        {0, QZ::kPlatformQuelda, ReleaseScene_QueldaPlatform::kStateRegister},
        {0, QZ::kPlatformFacebook, ReleaseScene_QueldaPlatform::kStateRegister},
        {0, QZ::kPlatformGuest, ReleaseScene_QueldaPlatform::kStateError},
        {2002, QZ::kPlatformQuelda, ReleaseScene_QueldaPlatform::kStateCancelled},
        {2007, QZ::kPlatformQuelda, ReleaseScene_QueldaPlatform::kStateError},
        {-1, QZ::kPlatformNone, ReleaseScene_QueldaPlatform::kStateError},
    };
    for (const auto& c : cases) {
        std::atomic<int> state{ReleaseScene_QueldaPlatform::kStateWaitLogin};
        QZ::LoginRet ret;
        ret.flag = c.flag;
        ret.platform = c.platform;

        ReleaseScene_QueldaPlatform::onQueldaSdkLogin(state, ret);

        EXPECT_EQ(state.load(), c.state) << c.flag << " " << c.platform;
    }
}

} // namespace
