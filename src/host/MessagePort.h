// The main window's message boxes, as the sequences ask for them.
#pragma once

namespace qx4 {

enum class MessageKind {
  Error,     // stop icon, OK
  Question,  // question icon, Yes and No, No the default
  Warning,   // exclamation icon, Yes and No, No the default
};

class MessagePort {
 public:
  virtual ~MessagePort() = default;
  // Shows string `stringId` captioned with the window's title; true when the answer is Yes.
  virtual bool ShowMessage(int stringId, MessageKind kind) = 0;
};

}  // namespace qx4
