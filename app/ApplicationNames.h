// The names the program gives itself before its first window.
#pragma once

#include <QString>

// Application and desktop-file name "norvik". No application display name is set: the platform
// would append it to every window title (" — Velidor"), and each window carries its own title.
void SetApplicationNames();

// The program file's name without its extension ("norvik" when it cannot be told): the caption of the
// engine's error box, which has no title string of its own.
QString ProgramName();
