// The names the program gives itself before its first window.
#pragma once

// Application and desktop-file name "norvik". No application display name is set: the platform
// would append it to every window title (" — Velidor"), and each window carries its own title.
void SetApplicationNames();
