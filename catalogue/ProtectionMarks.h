// The protection cameras mark in names and folders: an event or manual mark after the time in the name
// ("20240102_153012_EF.mp4": E event, M manual; N normal and P parking are not protected), and folders
// for protected recordings ("Event", "EMER", "Protected", "RO", "Locked" and the like).
#pragma once

#include <string>

// The padlock letters (kLockGSensor, kLockManual) the name and the folders below the opened one give:
// E and event or emergency folders "G", M "M", protected, read-only or locked folders "GM"; 0 without
// a mark. subFolder as RecordingEntry keeps it ("A/B/" or empty).
int LockFlagsFromMarks(const std::string& subFolder, const std::string& fileName);
