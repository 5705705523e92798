// norvik-tool events: the G-force events of every recording of a card, as the player finds them.
#pragma once

namespace events_command {

inline const char* const kHelp =
    "usage: norvik-tool events DIR\n"
    "Scans DIR as the player does and prints a JSON array of the G-force events of every recording, in list\n"
    "order: {\"recording\" (path below DIR), \"timeMs\" (in the recording), \"localTime\", \"kind\" (braking,\n"
    "acceleration, cornering, harsh when no speed tells which, or knock), \"peakG\"}.\n"
    "Exit status: 0 (also when there are none), 1 when DIR does not exist, 2 usage error.\n";

// argv[1] is "events".
int Run(int argc, char** argv);

}  // namespace events_command
