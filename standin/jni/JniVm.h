#pragma once

#include <jni.h>

namespace standin {

// The VM the library was loaded into, kept at load for the bridges' Java caller. Any thread.
class JniVm {
public:
    static void keep(JavaVM* pVm);
    // Null before the library was loaded.
    static JavaVM* kept();
};

} // namespace standin
