// What goes on the demo card: four drives along the route, cut into back-to-back recordings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "telemetry/LocalTime.h"
#include "tools/demo/DriveMotion.h"
#include "tools/fixture/MovFixture.h"

enum class ClipRole { Normal, GSensorEvent, SwitchEvent };

struct ScheduledClip {
    int drive = 0;       // index into CardSchedule::drives
    fixture::Kind kind = fixture::Kind::Atoms;  // the drive's
    int number = 0;      // camera's running file number, from 1
    double offsetS = 0;  // from the start of its drive
    int seconds = 0;
    ClipRole role = ClipRole::Normal;
    int64_t startTime = 0;
    CalendarFields start;  // local time of the first frame

    std::string Folder() const;    // relative to the card, e.g. "DCIM/MOVIE"
    std::string FileName() const;  // e.g. "NORM0003.MOV", "NVTK0031.MP4" for the freeGPS camera
    std::string RelativePath() const { return Folder() + "/" + FileName(); }
    bool ReadOnly() const { return role != ClipRole::Normal; }  // the camera protects event recordings
};

struct ScheduledDrive {
    fixture::Kind kind = fixture::Kind::Atoms;
    int64_t startTime = 0;
    const RoutePath* route = nullptr;
    std::unique_ptr<DriveMotion> motion;
    double knockAtS = -1;  // a knock on the standing car (whole seconds from the drive start), or -1

    // False in the tunnel and for the second the receiver takes to find the satellites again after it.
    bool HasFix(double t) const;
    // The knock's jolt along the car's forward axis, in g, at t seconds from the drive start.
    double KnockG(double t) const;
};

struct CardSchedule {
    std::vector<ScheduledDrive> drives;
    std::vector<ScheduledClip> clips;  // in time order
};

constexpr const char* kTunnelStreet = "Old Post Office tunnel";
constexpr int kShortestClipSeconds = 20;
constexpr int kLongestClipSeconds = 30;

// Throws std::runtime_error when a start time cannot be represented on this machine, and
// std::invalid_argument when the route lacks a street the drives stop in.
CardSchedule MakeCardSchedule(const RoutePath& route);
