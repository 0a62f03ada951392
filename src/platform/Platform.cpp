#include "platform/Platform.h"

namespace qx4 {

void Platform::RunModal(ModalWait& wait, const std::string& text) {
  MarkClosed(wait, false);
  ShowModal(wait, text);
}

void Platform::CloseModal(ModalWait& wait) {
  MarkClosed(wait, true);
  WakeModal(wait);
}

}  // namespace qx4
