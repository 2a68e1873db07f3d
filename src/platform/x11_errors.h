// The display's errors that the game can live with, for the sources of this layer alone.
#pragma once

namespace Platform {

// SDL wakes its own wait for events with a message to the window, sent through a second connection to the display.
// That message can reach the display after the window has been closed through the first, with nobody left to wake,
// and Xlib's default handler would end the game for it. Call before SDL opens the display.
void IgnoreLateWakeUps();

}  // namespace Platform
