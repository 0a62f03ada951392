// Told by the device object when the adapter closed or broke the connection.
#pragma once

namespace qx4 {

class LinkLossListener {
 public:
  virtual ~LinkLossListener() = default;
  // User-interface thread; the pending command, if any, has been abandoned.
  virtual void OnLinkLost() = 0;
};

}  // namespace qx4
