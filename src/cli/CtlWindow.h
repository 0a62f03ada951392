// The main window as qx4ctl plays it for the sequences: questions answered the
// way a script wants them, errors printed with what was tried, the pages as the
// record the command edits, and discovered addresses printed as they are listed.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/ExitCode.h"
#include "device/CVirtualQX4.h"
#include "host/WindowlessHost.h"
#include "platform/RealTimePlatform.h"

namespace qx4::cli {

class CtlWindow : public WindowlessHost {
 public:
  CtlWindow(const CVirtualQX4& device, const RealTimePlatform& platform, std::string where,
            std::ostream& err);

  // The first failure reported since the last call, and forgets it.
  ExitCode TakeFailure();
  // --force: an upload goes out even with a record byte that no field gives,
  // or a scan cycle above HostSequences::kScanCycleLimitMs.
  void Force(bool force) { forced = force; }
  // Prints each new address on `out` from now on (null: stop).
  void PrintAddresses(std::ostream* out) { addressOut = out; }
  // The record as the pages hold it: what an upload sends.
  ConfigRecord& PageRecord() { return pageRecord; }

  // Yes to closing a session; No to uploading what changed (the curtain keeps its
  // values); the scan-cycle and record-byte questions as --force says.
  bool Ask(SequenceQuestion question) override;
  // A communication error printed with what was tried, but for a command that
  // an interrupt ended.
  bool ShowMessage(int stringId, MessageKind kind) override;
  void RecordToPages(const ConfigRecord& record) override { pageRecord = record; }
  bool PagesToRecord(ConfigRecord& record) override;
  std::string EditText() const override { return editText; }
  void SetEditText(const std::string& text) override { editText = text; }
  std::vector<std::string> Items() const override { return items; }
  void AppendItem(const std::string& text) override;
  void RemoveFirstItem() override { items.erase(items.begin()); }

  std::string editText;

 private:
  void Fail(ExitCode code, const std::string& message);

  const CVirtualQX4& device;
  const RealTimePlatform& platform;
  std::string where;
  std::ostream& err;
  ExitCode failure = ExitOk;
  bool forced = false;
  ConfigRecord pageRecord{};
  std::vector<std::string> items;
  std::ostream* addressOut = nullptr;
};

}  // namespace qx4::cli
