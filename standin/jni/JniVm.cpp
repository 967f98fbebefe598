#include "standin/jni/JniVm.h"

#include <atomic>

namespace standin {

namespace {
std::atomic<JavaVM*> s_pVm{nullptr};
}

void JniVm::keep(JavaVM* pVm)
{
    s_pVm.store(pVm);
}

JavaVM* JniVm::kept()
{
    return s_pVm.load();
}

} // namespace standin
