#pragma once

#include <string>
#include <vector>

#include "engine/scene/Event.h"

namespace engine {

/// `prefs.json`: integers, floats and strings by key. Setting a value touches memory only; the file is written by
/// `Save`, and on a scene load, a loss of focus and a quit.
class Prefs {
public:
    /// Raised at the end of a frame in which the file was written, once it holds what was set later in the frame too.
    /// What the game keeps in another file is written then, so that a session ending before the next frame finds the
    /// two in step.
    static inline StaticEvent<> OnWritten;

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

    /// Writes the file if anything has changed. A failure is logged and keeps the old file.
    static void Save();

    /// What is in memory, shaped like the file.
    static std::string ToJsonText();
};

}  // namespace engine
