/*
 * Builds topics and JSON texts by joining strings. Topic names go in unchanged, so they must
 * already be valid topic levels; of the payload fields, only the free-text reason is escaped.
 */
#include "gate/MqttPayloads.h"

#include <cstdio>

namespace qx4::gate {

namespace {

constexpr int kBeamsPerDigit = 4;

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes would be negative and be taken for control characters
    // without this cast.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace

std::string StateTopic(const std::string& name) {
  return "qx4/" + name + "/state";
}
std::string MeasuresTopic(const std::string& name) {
  return "qx4/" + name + "/measures";
}
std::string BeamsTopic(const std::string& name) {
  return "qx4/" + name + "/beams";
}
std::string GateStatusTopic(const std::string& gateId) {
  return "qx4/gate/" + gateId + "/status";
}

std::string StatePayload(const AdapterStatus& status) {
  std::string out = std::string("{\"state\": \"") + (status.online ? "online" : "offline") +
                    "\", \"reason\": " + JsonString(status.reason);
  // Without a model its keys are left out, not sent as null.
  if (status.model) {
    const CurtainModel& m = *status.model;
    out += ", \"family\": \"" + std::string(1, m.family) +
           "\", \"beams\": " + std::to_string(m.beamCount) +
           ", \"beamsPerSegment\": " + std::to_string(m.beamsPerSegment) +
           ", \"segments\": " + std::to_string(m.segments);
  }
  return out + "}";
}

std::string MeasuresPayload(const LiveSample& s) {
  // The longest text, with a 20-character time and two 11-character measures, takes 65 characters.
  char out[96];
  std::snprintf(out, sizeof out, "{\"t\": %lld, \"m1\": %d, \"m2\": %d}",
                static_cast<long long>(s.timeMs), s.measure1, s.measure2);
  return out;
}

std::string BeamsPayload(const LiveSample& s) {
  // At most 59 characters are needed here; the beams are appended outside the buffer, as their
  // length varies.
  char head[64];
  std::snprintf(head, sizeof head, "{\"t\": %lld, \"dark\": %d, \"beams\": \"",
                static_cast<long long>(s.timeMs), s.darkBeams);
  return head + BeamHex(s.beams, s.beamCount) + "\"}";
}

std::string BeamHex(const BeamBits& beams, int beamCount) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  // With 6 beams of which 1, 3 and 6 are set, the digits are 1010 and 0100, giving "a4": the last
  // digit is filled up with zeros on the right.
  for (int first = 0; first < beamCount; first += kBeamsPerDigit) {
    int digit = 0;
    for (int i = 0; i < kBeamsPerDigit; ++i) {
      const int k = first + i;
      digit <<= 1;
      if (k < beamCount && k < kMaxBeams && beams.test(static_cast<std::size_t>(k))) digit |= 1;
    }
    out += kDigits[digit];
  }
  return out;
}

}  // namespace qx4::gate
