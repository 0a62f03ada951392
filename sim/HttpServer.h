// The adapter's own web pages: a minimal HTTP/1.0 server on a thread of its own that answers
// GET / with the page its caller renders, and everything else with 404.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "sim/ServiceThread.h"

namespace qx4sim {

class HttpServer {
 public:
  explicit HttpServer(std::function<std::string()> renderPage)
      : renderPage_(std::move(renderPage)) {}
  ~HttpServer() { Stop(); }
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  bool Start(const std::string& address, std::uint16_t port, std::string& error);
  void Stop();
  std::uint16_t Port() const { return service_.Port(); }

 private:
  void Run();
  void Serve(Socket client);

  std::function<std::string()> renderPage_;
  ServiceThread service_;  // last: stopped before the rest goes
};

}  // namespace qx4sim
