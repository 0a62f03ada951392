#include "FakeHostWindow.h"

#include "record/ConfigRecordRules.h"

namespace qx4::test {

bool FakeHostWindow::ShowMessage(int stringId, MessageKind kind) {
  const bool question = kind != MessageKind::Error;
  log.push_back((question ? "ask " : "error ") + std::to_string(stringId));
  // Runs after the entry is logged and before the answer is looked up, so the callback can still
  // script the reply to this very box.
  if (onShow) onShow(stringId);
  if (!question) return false;
  const auto it = answers.find(stringId);
  return it != answers.end() && it->second;
}

void FakeHostWindow::RecordToPages(const ConfigRecord& record) {
  ConfigRecord copy = record;
  ExchangeConfiguration(remote, teachIn, copy, false);
  log.push_back("record to pages");
}

bool FakeHostWindow::PagesToRecord(ConfigRecord& record) {
  // Logged before the exchange, so an attempt that returns false is recorded too.
  log.push_back("pages to record");
  return ExchangeConfiguration(remote, teachIn, record, true);
}

void FakeHostWindow::ResetPages() {
  remote = RemoteProgFields{};
  teachIn = TeachInPageFields{};
  log.push_back("reset pages");
}

void FakeHostWindow::SetEditText(const std::string& text) {
  editText = text;
  log.push_back("edit " + text);
}

void FakeHostWindow::SetConnectCaption(int stringId) {
  connectCaption = stringId;
  log.push_back("caption " + std::to_string(stringId));
}

void FakeHostWindow::SetConfigureCaption(int stringId) {
  configureCaption = stringId;
  log.push_back("caption " + std::to_string(stringId));
}

void FakeHostWindow::EnableSectionEditing(bool enabled) {
  sectionEditing = enabled;
  log.push_back(enabled ? "editing on" : "editing off");
}

std::vector<int> FakeHostWindow::Shown() const {
  std::vector<int> ids;
  for (const std::string& entry : log) {
    // rfind with position 0 matches only at the start. "ask 120" yields 120, while "caption 104"
    // is passed over.
    if (entry.rfind("ask ", 0) == 0 || entry.rfind("error ", 0) == 0) {
      ids.push_back(std::stoi(entry.substr(entry.find(' ') + 1)));
    }
  }
  return ids;
}

std::vector<std::string> FakeHostWindow::Logged(const std::string& prefix) const {
  std::vector<std::string> found;
  for (const std::string& entry : log) {
    if (entry.rfind(prefix, 0) == 0) found.push_back(entry);
  }
  return found;
}

}  // namespace qx4::test
