// A bound socket and the thread that serves it, stopped through a wake pipe;
// the web server and the discovery responder each run on one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <thread>

#include "sim/WakePipe.h"

namespace qx4sim {

class ServiceThread {
 public:
  ServiceThread() = default;
  ~ServiceThread() { Stop(); }
  ServiceThread(const ServiceThread&) = delete;
  ServiceThread& operator=(const ServiceThread&) = delete;

  // Binds a socket of `type` (SOCK_STREAM or SOCK_DGRAM) and runs `serve` on a new thread.
  bool Start(int type, const std::string& address, std::uint16_t port, std::string& error,
             std::function<void()> serve);
  // Wakes the thread, waits for it to end and closes the socket.
  void Stop();
  // Waits until the socket is readable; false once Stop has been called.
  bool WaitReadable() const;

  Socket Fd() const { return fd_; }
  Socket WakeFd() const { return wake_.ReadFd(); }
  std::uint16_t Port() const { return port_; }

 private:
  Socket fd_ = kNoSocket;
  std::uint16_t port_ = 0;
  WakePipe wake_;
  std::thread thread_;
};

}  // namespace qx4sim
