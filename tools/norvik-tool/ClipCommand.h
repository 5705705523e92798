// norvik-tool clip: a span of a drive as a clip folder.
#pragma once

namespace clip_command {

extern const char* const kHelp;

// argv[1] is "clip".
int Run(int argc, char** argv);

}  // namespace clip_command
