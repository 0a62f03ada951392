// The main window as the gate plays it for the connect and disconnect
// sequences: no question is ever answered Yes, so nothing is ever sent to a
// curtain but what identifying and watching it take; a failure is kept as the
// reason of the adapter's state.
#pragma once

#include <string>
#include <vector>

#include "device/CVirtualQX4.h"
#include "host/WindowlessHost.h"

namespace qx4::gate {

class GateWindow : public WindowlessHost {
 public:
  GateWindow(const CVirtualQX4& device, std::string host, int port);

  // What the last failure was, in words; empty once taken.
  std::string TakeFailure();
  // Why the link failed: lost, or the last command's failure by the device's account of it.
  std::string CommandFailure() const;

  bool ShowMessage(int stringId, MessageKind kind) override;
  void RecordToPages(const ConfigRecord&) override {}
  // The record stays the curtain's own.
  bool PagesToRecord(ConfigRecord&) override { return true; }
  std::string EditText() const override { return host; }
  void SetEditText(const std::string&) override {}
  std::vector<std::string> Items() const override { return items; }
  void AppendItem(const std::string& text) override { items.push_back(text); }
  void RemoveFirstItem() override { items.erase(items.begin()); }

 private:
  const CVirtualQX4& device;
  const std::string host;
  const std::string where;
  std::vector<std::string> items;
  std::string failure;
};

}  // namespace qx4::gate
