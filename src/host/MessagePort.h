// The main window's message boxes, as the sequences ask for them.
#pragma once

#include "host/MessageKind.h"
#include "host/SequenceQuestion.h"

namespace qx4 {

class MessagePort {
 public:
  virtual ~MessagePort() = default;
  // Shows string `stringId` captioned with the window's title; true when the answer is Yes.
  virtual bool ShowMessage(int stringId, MessageKind kind) = 0;
  // Asks a question of the sequences; true when the answer is Yes. A window
  // shows its box; a front-end without a user answers by the question.
  virtual bool Ask(SequenceQuestion question) {
    const QuestionBox box = BoxOf(question);
    return ShowMessage(box.stringId, box.kind);
  }
};

}  // namespace qx4
