#include "engine/testing/AllocationCounter.h"

#include <cstdlib>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VARDEL_ALLOCATOR_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define VARDEL_ALLOCATOR_HOOKS 1
#endif
#endif

namespace {

// Constant-initialised, so reading it from inside the allocator needs no thread-local set-up.
thread_local std::size_t* t_pCount = nullptr;

void countAllocation()
{
    if (t_pCount) {
        ++*t_pCount;
    }
}

} // namespace

#ifdef VARDEL_ALLOCATOR_HOOKS

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the sanitizers' own names
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*,
                                                                            std::size_t),
                                                         void (*freeHook)(const volatile void*));
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace {

void onMalloc(const volatile void*, std::size_t)
{
    countAllocation();
}

void onFree(const volatile void*)
{
}

// The sanitizers take a few hooks at most and never drop one: it is installed once.
void installHooks()
{
    static std::once_flag s_installed;
    std::call_once(s_installed, [] { __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree); });
}

} // namespace

#else

namespace {

void installHooks()
{
}

} // namespace

void* operator new(std::size_t size)
{
    countAllocation();
    if (void* pMemory = std::malloc(size == 0 ? 1 : size)) {
        return pMemory;
    }
    throw std::bad_alloc();
}

// The replaced new takes its memory from malloc, so free is the matching release; GCC cannot see
// that across the replacement.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* pMemory) noexcept
{
    std::free(pMemory);
}

void operator delete(void* pMemory, std::size_t) noexcept
{
    std::free(pMemory);
}
#pragma GCC diagnostic pop

#endif

namespace engine::testing {

AllocationCounter::AllocationCounter()
{
    installHooks();
    t_pCount = &m_count;
}

AllocationCounter::~AllocationCounter()
{
    t_pCount = nullptr;
}

} // namespace engine::testing
