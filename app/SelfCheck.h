// "norvik --self-check": finds the map pages and the text tables the way a normal start does, prints
// where they were found and returns the exit status (0 when everything was found), without a window.
#pragma once

int RunSelfCheck();
