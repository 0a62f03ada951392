// The main window's ports for tests: questions answered from a script by string
// id, the pages as their fields, the address box as a list, and a log of every
// call in order ("ask 120", "error 108", "caption 104", "page 10.0.0.2", ...).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/HostWindow.h"
#include "record/RemoteProgFields.h"
#include "record/TeachInPageFields.h"

namespace qx4::test {

class FakeHostWindow : public HostWindow {
 public:
  bool ShowMessage(int stringId, MessageKind kind) override;
  void RecordToPages(const ConfigRecord& record) override;
  bool PagesToRecord(ConfigRecord& record) override;
  void RefreshTeachInPage() override { log.push_back("teach-in page"); }
  void ResetPages() override;
  ConfigPage ActivePage() const override { return activePage; }
  std::string EditText() const override { return editText; }
  void SetEditText(const std::string& text) override;
  std::vector<std::string> Items() const override { return items; }
  void AppendItem(const std::string& text) override { items.push_back(text); }
  void RemoveFirstItem() override { items.erase(items.begin()); }
  void SetConnectCaption(int stringId) override;
  void SetConfigureCaption(int stringId) override;
  void EnableSectionEditing(bool enabled) override;
  void RepaintView() override { log.push_back("repaint"); }
  void ShowPage(const std::string& address) override { log.push_back("page " + address); }
  void ShowDefaultPage() override { log.push_back("default page"); }
  void SetBaudRate(int baudRate) override { log.push_back("baud " + std::to_string(baudRate)); }

  // The ids of the boxes shown, in order.
  std::vector<int> Shown() const;
  // Entries of the log that start with `prefix`.
  std::vector<std::string> Logged(const std::string& prefix) const;

  std::map<int, bool> answers;      // by string id; a question not scripted gets No
  std::function<void(int)> onShow;  // called as each box is shown
  RemoteProgFields remote;
  TeachInPageFields teachIn;
  ConfigPage activePage = ConfigPage::RemoteProg;
  std::string editText;
  std::vector<std::string> items;
  int connectCaption = 0;
  int configureCaption = 0;
  bool sectionEditing = false;
  std::vector<std::string> log;
};

}  // namespace qx4::test
