/*
 * Gives delegates an empty handler, so overriding it is optional.
 */
#include "windows/WindowDelegate.h"

void WindowDelegate::windowButtonClicked(Window*, int, engine::TouchPhase) {}
