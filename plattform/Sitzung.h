// TSitzung: what the desktop reminder needs of the user's session beyond TPlattform: showing a
// notification, and the folder where it keeps its state between runs.
//
// SitzungPosix.cpp (the freedesktop notification service on the session bus) and
// SitzungWindows.cpp (a balloon in the notification area) implement it; the build compiles one
// of them, and only the reminder links it. Tests use an in-memory implementation.
#pragma once

#include <memory>
#include <span>

#include "rtl/Text.h"

namespace plattform {

class TSitzung {
  public:
    virtual ~TSitzung() = default;

    // Shows one notification: `titel` as its summary, `zeilen` as its body, one line each.
    // True when it was shown; false when the session has no way to show it (no session bus,
    // no notification service, no notification area), which is no error.
    virtual bool Benachrichtigen(rtl::TextView titel, std::span<const rtl::Text> zeilen) = 0;

    // The folder for this program family's state ("geburtstag" under $XDG_STATE_HOME, else
    // ~/.local/state, on Windows under %LOCALAPPDATA%), ending with the path separator, or
    // empty when the environment names none. The folder itself may not exist yet.
    virtual rtl::Text Zustandsordner() const = 0;

    // Creates the folder and those above it that are missing. Returns 0, or the system's
    // error code.
    virtual int OrdnerAnlegen(rtl::TextView pfad) = 0;
};

// The session of the running process.
std::unique_ptr<TSitzung> SitzungErzeugen();

// Where a program without a console of its own (Windows) was started from a console, its
// standard output and standard error that lead nowhere are joined to that console; output
// that was redirected stays where it goes. Called before PlattformErzeugen, which takes the
// handles as they are then. Does nothing on POSIX.
void KonsoleAnschliessen();

}  // namespace plattform
