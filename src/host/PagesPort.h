// The configuration sheet's two pages, as the sequences exchange with them.
#pragma once

#include "device/ConfigRecord.h"

namespace qx4 {

enum class ConfigPage { RemoteProg, TeachIn };

class PagesPort {
 public:
  virtual ~PagesPort() = default;
  // Record to pages: shows `record` and the device's TEACH-IN mask on both pages.
  virtual void RecordToPages(const ConfigRecord& record) = 0;
  // Pages to record: rebuilds `record` from the remote page; false when a field was invalid.
  virtual bool PagesToRecord(ConfigRecord& record) = 0;
  // Refreshes the TEACH-IN page alone from the device's mask.
  virtual void RefreshTeachInPage() = 0;
  // Puts both pages back to their initial fields.
  virtual void ResetPages() = 0;
  // The page the sheet shows.
  virtual ConfigPage ActivePage() const = 0;
};

}  // namespace qx4
