// The kinds of message box the sequences ask for.
#pragma once

namespace qx4 {

enum class MessageKind {
  Error,     // stop icon, OK
  Question,  // question icon, Yes and No, No the default
  Warning,   // exclamation icon, Yes and No, No the default
};

}  // namespace qx4
