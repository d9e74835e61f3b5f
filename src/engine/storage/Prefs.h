#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Json.h"

namespace engine {

/// `prefs.json`: integers, floats and strings by key. Setting a value touches memory only; the file is written by
/// `Save`, and on a scene load, a loss of focus and a quit, always with the save file (see `StoredFiles`).
class Prefs {
public:
    /// Each returns `fallback` for a key that is absent or holds another type, though an integer does for a float.
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    /// Sorted.
    static std::vector<std::string> Keys();
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Writes the file at the end of the frame, with what is set later in the frame too, if anything has changed or the
    /// last write failed. A failure is logged and keeps the old files.
    static void Save();

    /// The first value in a preferences file that is of no type the store holds, as "key: why"; empty when none is.
    static std::string FirstStrangeValue(const Json& file);

    /// What is in memory, shaped like the file.
    static std::string ToJsonText();
};

}  // namespace engine
