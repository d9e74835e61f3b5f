#pragma once

#include <string>

#include "engine/scene/ClassWide.h"

namespace engine {

/// The system's clipboard, as plain text. With no window system it is the game's own.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);

private:
    static inline ClassWide<std::string> _text;
};

}  // namespace engine
