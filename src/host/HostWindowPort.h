// The main window's controls that the sequences drive: the button captions and
// the device view.
#pragma once

namespace qx4 {

class HostWindowPort {
 public:
  virtual ~HostWindowPort() = default;
  // Caption of the Connect button (HostDlgId::kConnect), by string id.
  virtual void SetConnectCaption(int stringId) = 0;
  // Caption of the Configure button (HostDlgId::kConfigure), by string id.
  virtual void SetConfigureCaption(int stringId) = 0;
  // Lets the user drag TEACH-IN sections in the device view, or stops it.
  virtual void EnableSectionEditing(bool enabled) = 0;
  // Repaints the whole device view, erasing it first.
  virtual void RepaintView() = 0;
};

}  // namespace qx4
