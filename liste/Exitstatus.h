// The exit statuses that geburtstag and its companion programs share.
#pragma once

namespace liste {

// Done: the report, the result or the requested help was written.
constexpr int ExitOk = 0;
// An input is missing, unreadable or faulty, something was left out, or any other failure.
constexpr int ExitFehler = 1;
// A wrong command line: an unknown switch, a missing or a superfluous argument.
constexpr int ExitAufruffehler = 2;

}  // namespace liste
