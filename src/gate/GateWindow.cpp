/*
 * Turns the device's account of a failed connect or command into one sentence and keeps it until
 * TakeFailure collects it.
 */
#include "gate/GateWindow.h"

#include <utility>

#include "device/StringTable.h"

namespace qx4::gate {

// `where` reads the member `host`, because `h` has been moved from by then; `host` must stay
// declared before it.
GateWindow::GateWindow(const CVirtualQX4& d, std::string h, int port)
    : device(d), host(std::move(h)), where(host + ":" + std::to_string(port)) {}

std::string GateWindow::TakeFailure() {
  return std::exchange(failure, std::string());
}

std::string GateWindow::CommandFailure() const {
  const CVirtualQX4::CommandOutcome& c = device.LastCommand();
  // A lost link comes first, since it also leaves the last command without a reply.
  if (c.linkLost || device.State().linkLost) return "the connection to " + where + " was lost";
  if (c.letter == 0) return "could not connect to " + where;
  if (const auto& refused = device.RefusedIdentification(); refused && c.letter == 'C') {
    return "identification refused: '" + std::string(1, static_cast<char>(refused->letter)) +
           "' reply with " + std::to_string(refused->beamCount) + " beams";
  }
  return "no reply to '" + std::string(1, static_cast<char>(c.letter)) + "' from " + where +
         " after " + std::to_string(c.transmissions) + " transmissions";
}

bool GateWindow::ShowMessage(int stringId, MessageKind) {
  // The first failure is kept; later ones do not replace it until it is taken.
  if (stringId == StringId::CommunicationError && failure.empty()) failure = CommandFailure();
  return false;
}

}  // namespace qx4::gate
