/*
 * Renders the state of a simulated curtain as one HTML page, a table with a row for each value.
 * RenderStatusPage turns numbers into text and hands them to Row, which escapes both cells, so its
 * callers pass plain text. Nothing is kept between calls: a page shows its arguments as they are
 * at that moment.
 */
#include "sim/StatusPage.h"

#include <sstream>

#include "sim/Measures.h"

namespace qx4sim {
namespace {

// Indexed by the measure codes in record bytes 2 and 3, so the order is fixed: code 4 gives
// "Bottom Beam Dark". The table must reach kLastMeasure, the bound MeasureName checks.
const char* const kMeasureNames[] = {
    "",
    "Beams Status Array",
    "Top Beam Dark",
    "Top Beam Light",
    "Bottom Beam Dark",
    "Bottom Beam Light",
    "Middle Beam Dark",
    "Middle Beam Light",
    "Total Beams Dark",
    "Total Beams Light",
    "Contig. Beams Dark",
    "Contig. Beams Light",
    "Transitions Dark",
    "Transitions Light ",
};
// Indexed by record byte 4; RenderStatusPage shows "?" from 4 upwards.
const char* const kSendingModes[] = {"cyclical", "on digital output change", "on request",
                                     "on analog output change"};

std::string MeasureName(int index) {
  return index >= 0 && index <= kLastMeasure ? kMeasureNames[index] : "?";
}

void Row(std::ostringstream& out, const std::string& name, const std::string& value) {
  out << "<tr><th>" << HtmlEscape(name) << "</th><td>" << HtmlEscape(value) << "</td></tr>\n";
}

}  // namespace

// One pass over the input, so the ampersand of an entity just written is not escaped again: "a<b"
// becomes "a&lt;b". Quotes are replaced too, which lets the result stand inside an attribute
// value. The bytes of UTF-8 sequences are above 0x7F and pass unchanged.
std::string HtmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        // Control bytes have no business in the page.
        if (static_cast<unsigned char>(c) < 0x20)
          out += ' ';
        else
          out += c;
    }
  }
  return out;
}

std::string RenderStatusPage(const Curtain& curtain, const std::string& text, const Beams& beams,
                             bool hostConnected) {
  const RecordBytes& record = curtain.Record();
  const TeachInBytes& mask = curtain.TeachIn();
  std::ostringstream out;
  out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>QX4LAN adapter</title>"
         "</head><body>\n<h1>QX4LAN adapter</h1>\n<table>\n";
  Row(out, "Model",
      std::string("QX4-") + curtain.Family() + ", " + std::to_string(curtain.Segments()) +
          " segments, " + std::to_string(curtain.BeamCount()) + " beams");
  Row(out, "Text", text);
  Row(out, "Dip switches",
      FormatHex({curtain.DipSwitches()}) +
          ((curtain.DipSwitches() & kDipRemote) != 0 ? " (remote)" : " (local)"));
  Row(out, "Record", FormatHex(Bytes(record.begin(), record.end())));
  Row(out, "Measure 1", MeasureName(record[2]));
  Row(out, "Measure 2", MeasureName(record[3]));
  Row(out, "Sending mode", record[4] < 4 ? kSendingModes[record[4]] : "?");
  // One bit decides, whatever the others hold: 0x41 shows ASCII, 0x01 shows binary.
  Row(out, "Transmission", (record[5] & 0x40) != 0 ? "ASCII" : "binary");
  Row(out, "Short protocol", curtain.ShortProtocolActive() ? "on" : "off");
  // Only the first TeachInLength() bytes of the array are shown.
  Row(out, "TEACH-IN mask", FormatHex(Bytes(mask.begin(), mask.begin() + curtain.TeachInLength())));
  Row(out, "Host", hostConnected ? "connected" : "none");
  Row(out, "Session", curtain.Configuring() ? "configuring" : "running");
  std::string beamText;
  // Counts down to 1 and reads k - 1, because an unsigned index cannot fall below zero. Four beams
  // with only 0 and 1 set give "..##".
  for (std::size_t k = beams.size(); k > 0; --k) beamText += beams[k - 1] ? '#' : '.';
  Row(out, "Beams (top first)", beamText);
  Row(out, "Measure 1 value", std::to_string(curtain.MeasureValue(1, beams)));
  Row(out, "Measure 2 value", std::to_string(curtain.MeasureValue(2, beams)));
  out << "</table>\n</body></html>\n";
  return out.str();
}

}  // namespace qx4sim
