/*
 * Serves one small page over HTTP, one client at a time. Run waits on the service thread, accepts
 * a connection, lets Serve read the request and send one reply, then closes it. Because clients
 * are served in turn, Serve bounds its reading by time and size.
 */
#include "sim/HttpServer.h"

#include <chrono>

#include "sim/SocketUtil.h"

namespace qx4sim {
namespace {

constexpr int kRequestTimeoutMs = 2000;
constexpr std::size_t kMaxRequest = 8192;

std::string Response(const char* status, const std::string& body) {
  return std::string("HTTP/1.0 ") + status +
         "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

bool HttpServer::Start(const std::string& address, std::uint16_t port, std::string& error) {
  return service_.Start(SOCK_STREAM, address, port, error, [this] { Run(); });
}

void HttpServer::Stop() {
  service_.Stop();
}

void HttpServer::Run() {
  while (service_.WaitReadable()) {
    Socket client = AcceptSocket(service_.Fd());
    // A failed accept only skips this round; the server goes on waiting.
    if (client == kNoSocket) continue;
    Serve(client);
    CloseFd(client);
  }
}

void HttpServer::Serve(Socket client) {
  std::string request;
  // The deadline is fixed before the first read, so a client sending a byte now and then cannot
  // extend it.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kRequestTimeoutMs);
  char buffer[1024];
  // The size is tested before each read, so the request can reach at most 8191 + 1024 bytes. A
  // request that hits the limit is still answered from its first line.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequest) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) return;
    pollfd fds[2] = {{client, POLLIN, 0}, {service_.WakeFd(), POLLIN, 0}};
    // A timeout, a poll error or a readable wake descriptor ends the request without a reply.
    if (PollSockets(fds, 2, std::chrono::milliseconds(left)) <= 0 ||
        (fds[1].revents & POLLIN) != 0) {
      return;
    }
    const long n = ReceiveSome(client, reinterpret_cast<std::uint8_t*>(buffer), sizeof buffer);
    if (n <= 0) return;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  const std::string line = request.substr(0, request.find("\r\n"));
  std::string reply;
  // The space after the path makes the match exact: "GET /x " gets the 404.
  if (line.rfind("GET / ", 0) == 0 || line.rfind("GET /index.htm ", 0) == 0) {
    reply = Response("200 OK", renderPage_());
  } else {
    reply =
        Response("404 Not Found", "<!DOCTYPE html><html><body><p>Not found</p></body></html>\n");
  }
  SendAll(client, reinterpret_cast<const std::uint8_t*>(reply.data()), reply.size(),
          service_.WakeFd());
}

}  // namespace qx4sim
