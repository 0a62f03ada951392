// The topics and JSON payloads the gate publishes.
#pragma once

#include <string>

#include "gate/AdapterReport.h"

namespace qx4::gate {

std::string StateTopic(const std::string& name);
std::string MeasuresTopic(const std::string& name);
std::string BeamsTopic(const std::string& name);
std::string GateStatusTopic(const std::string& gateId);

// {"state": "online"|"offline", "reason": ..., and with a model "family",
// "beams", "beamsPerSegment", "segments"}
std::string StatePayload(const AdapterStatus& status);
// {"t": ms, "m1": N, "m2": N}
std::string MeasuresPayload(const LiveSample& sample);
// {"t": ms, "dark": N, "beams": "HEX"}
std::string BeamsPayload(const LiveSample& sample);

// The first `beamCount` beams as hexadecimal digits, four beams a digit: beam 1
// is the most significant bit of the first digit; bits past the last beam are 0.
std::string BeamHex(const BeamBits& beams, int beamCount);

}  // namespace qx4::gate
