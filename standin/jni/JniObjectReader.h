#pragma once

#include "standin/java/JObject.h"

#include <jni.h>

namespace standin {

// Reads the public fields of a Java object into a JObject by reflection: ints, longs, booleans,
// strings, long arrays, and Vectors or Lists of strings or of objects read the same way (null
// elements kept as null). Fields of other types are left out. Every local reference made is deleted.
class JniObjectReader {
public:
    static void read(JNIEnv* pEnv, jobject pObject, JObject& into);
};

} // namespace standin
