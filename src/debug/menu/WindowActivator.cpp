/*
 * Switches the window's object on or off and, for a window that pauses the game, stops time while
 * it is open.
 */
#include "debug/menu/WindowActivator.h"

namespace debug {

void WindowActivator::Open() {
    Object().SetActive(true);
    if (pauseGameOnOpened) Time::SetScale(0);
}

void WindowActivator::Close() {
    Object().SetActive(false);
    if (pauseGameOnOpened) Time::SetScale(1);
}

}  // namespace debug
