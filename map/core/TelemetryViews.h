// The views the current recording's telemetry is drawn in: the G-sensor curve and the map page.
#pragma once

#include <cstdint>
#include <string>

class IGSensorCurveView {
public:
    virtual ~IGSensorCurveView() = default;
    virtual void ClearSamples() = 0;
    virtual void SetPosition(uint32_t positionMs) = 0;
    virtual void Repaint() = 0;
};

class IMapView {
public:
    virtual ~IMapView() = default;
    virtual void ExecuteScript(const std::string& script) = 0;
    virtual void SendPosition(double latitude, double longitude, bool alreadyDegrees) = 0;
};
