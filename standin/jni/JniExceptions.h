#pragma once

#include <jni.h>

namespace standin {

// Clears a Java exception left pending by the last JNI call; true when there was one. Every JNI call
// after a throw is undefined until the exception is cleared.
inline bool clearPendingException(JNIEnv* pEnv)
{
    if (!pEnv->ExceptionCheck()) {
        return false;
    }
    pEnv->ExceptionClear();
    return true;
}

} // namespace standin
