// The gate's read-only Modbus TCP server (libmodbus): unit id 1, 2, ... is the
// adapter given first, second, ...; function 2 reads the beams (discrete inputs)
// and function 4 the input registers of RegisterImage. Every other function is
// refused with "illegal function", an unknown unit id with "gateway path
// unavailable". Each client has a thread of its own, so a slow one holds up
// nobody, and the adapters only ever copy their values in.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "gate/AdapterReport.h"
#include "gate/GateLog.h"
#include "gate/GateOptions.h"
#include "gate/RegisterImage.h"

namespace qx4::gate {

class ModbusServer {
 public:
  // Clients served at once. When all are taken, a new client takes the place of
  // the one whose last request is the oldest: idle connections cannot lock out a PLC.
  static constexpr int kMaxClients = 32;

  ModbusServer(Endpoint endpoint, int units, GateLog& log);
  ~ModbusServer();
  ModbusServer(const ModbusServer&) = delete;
  ModbusServer& operator=(const ModbusServer&) = delete;

  // Listens and starts serving; false with a message when the port cannot be opened.
  bool Start(std::string& error);
  void Stop();
  int Port() const { return port; }

  // Any thread; returns at once.
  void Update(int unit, const AdapterStatus& status);
  void Update(int unit, const LiveSample& sample);

 private:
  struct Client {
    int fd = -1;
    std::thread thread;
    std::atomic<bool> done{false};
    std::atomic<std::uint64_t> lastUse{0};  // a tick of `uses`: its connect or last request
  };

  void Accept();
  void Serve(Client& client);
  // Closes the clients that ended. Accept thread only.
  void Reap();
  // Closes the client longest without a request, to make room. Accept thread, under clientsLock.
  void DropOldest();

  const Endpoint endpoint;
  GateLog& log;
  int port = 0;
  int listenFd = -1;
  int wakePipe[2] = {-1, -1};
  std::mutex lock;  // guards images
  std::vector<RegisterImage> images;
  std::atomic<std::uint64_t> uses{0};  // counts connects and requests: orders the clients
  std::mutex clientsLock;              // guards clients
  std::vector<std::unique_ptr<Client>> clients;
  std::thread acceptor;
};

}  // namespace qx4::gate
