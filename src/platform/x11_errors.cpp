// Kept apart, since Xlib's macros clash with ordinary names.
#include "platform/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace Platform {
namespace {

XErrorHandler otherErrors = nullptr;

int PassLateWakeUps(Display* display, XErrorEvent* error) {
    if (error->request_code == X_SendEvent && error->error_code == BadWindow) return 0;
    return otherErrors(display, error);
}

}  // namespace

void IgnoreLateWakeUps() {
    if (!otherErrors) otherErrors = XSetErrorHandler(PassLateWakeUps);
}

}  // namespace Platform
