// The cameras' file naming: four letters, digits, "_" or "-", then four digits, then ".MOV" or ".MP4".
#pragma once

#include <string>

// A 12-character (8.3) name passes with any extension; any other length must end in ".MOV", ".MP4" or
// ".mp4" (such as "20240102_153012_NF.mp4").
bool PassesNameFilter(const std::string& fileName);
