/*
 * Checks that equal texts intern to one pooled address and that the two singleton holders differ
 * in who supplies the object. Symbol equality, order and map lookup are held to the pooled
 * address, also when several threads intern at once. StaticSingleton provides its own object,
 * while DynamicSingleton returns what was put in m_pPtr and throws while that is null.
 */
#include "corelib/object/StringSymbol.h"
#include "corelib/memory/Containers.h"
#include "corelib/object/DynamicSingleton.h"
#include "corelib/object/StaticSingleton.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace {

TEST(StringSymbolTest, EqualTextsShareOnePooledCopy)
{
    tavol::StringSymbol first("DefaultConfig");
    // Assembled at run time, so its characters lie in another buffer than the literal's and equal
    // addresses must come from the pool.
    std::string built = std::string("Default") + "Config";
    tavol::StringSymbol second(built.c_str());
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.getPooledAddress(), second.getPooledAddress());
    EXPECT_STREQ(second.c_str(), "DefaultConfig");
    // A copy is the point. NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    tavol::StringSymbol copy = first;
    EXPECT_EQ(copy.getPooledAddress(), first.getPooledAddress());
    EXPECT_NE(first, tavol::StringSymbol("DefaultConfig2"));
}

TEST(StringSymbolTest, OrdersByPoolAddressNotAlphabetically)
{
    tavol::StringSymbol zebra("zz-symbol-order");
    tavol::StringSymbol apple("aa-symbol-order");
    const bool byAddress = reinterpret_cast<std::uintptr_t>(zebra.getPooledAddress()) <
                           reinterpret_cast<std::uintptr_t>(apple.getPooledAddress());
    EXPECT_EQ(zebra < apple, byAddress);
    EXPECT_EQ(apple < zebra, !byAddress);

    tavol::map<tavol::StringSymbol, int> keyed;
    keyed[zebra] = 1;
    keyed[apple] = 2;
    // A new symbol with zebra's text finds the same key, so 3 replaces 1 and the size stays 2.
    keyed[tavol::StringSymbol("zz-symbol-order")] = 3;
    EXPECT_EQ(keyed.size(), 2u);
    EXPECT_EQ(keyed[zebra], 3);
}

TEST(StringSymbolTest, ThreadsInterningTheSameTextGetOneAddress)
{
    std::vector<const void*> addresses(8);
    std::vector<std::thread> threads;
    for (unsigned int index = 0; index < addresses.size(); ++index) {
        threads.emplace_back([&, index] {
            for (int repeat = 0; repeat < 200; ++repeat) {
                // Thread 3 interns noise-3000 to noise-3199, so the threads' noise texts never
                // coincide.
                tavol::StringSymbol noise(("noise-" + std::to_string(index * 1000 + repeat)).c_str());
            }
            // Each thread writes its own slot, so the vector needs no lock; the joins come before
            // the reads.
            addresses[index] = tavol::StringSymbol("shared-across-threads").getPooledAddress();
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const void* address : addresses) {
        EXPECT_EQ(address, addresses.front());
    }
}

struct Registry {
    int value = 0;
};

class Owner : public tavol::DynamicSingleton<Owner> {};

TEST(SingletonTest, StaticInstanceIsOneAndDynamicStartsNull)
{
    tavol::StaticSingleton<Registry>::getInstance().value = 4;
    EXPECT_EQ(tavol::StaticSingleton<Registry>::getInstance().value, 4);
    EXPECT_EQ(Owner::m_pPtr, nullptr);
    EXPECT_THROW(Owner::getInstance(), tavol::NullPointerException);
    Owner owner;
    Owner::m_pPtr = &owner;
    EXPECT_EQ(&Owner::getInstance(), &owner);
    // The static pointer outlives the local owner, so it is cleared first.
    Owner::m_pPtr = nullptr;
}

} // namespace
