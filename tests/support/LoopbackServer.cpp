/*
 * Listens on a free loopback port and holds at most one accepted client, which Send, Receive and
 * Drain work on. Accept must succeed before bytes can flow. Reads poll first, so they wait no
 * longer than the caller allows.
 */
#include "LoopbackServer.h"

#include <algorithm>
#include <chrono>

#include "LoopbackAddress.h"
#include "sim/SocketUtil.h"

namespace qx4::test {

using qx4sim::AcceptSocket;
using qx4sim::CloseFd;
using qx4sim::CloseSocket;
using qx4sim::kNoSocket;
using qx4sim::OpenSocket;
using qx4sim::PollSockets;
using qx4sim::ReceiveSome;
using qx4sim::SendAll;
using qx4sim::Socket;

LoopbackServer::LoopbackServer() {
  listener = OpenSocket(SOCK_STREAM);
  const sockaddr_in a = LoopbackAddress(0);
  ::bind(listener, reinterpret_cast<const sockaddr*>(&a), sizeof a);
  ::listen(listener, 4);
  // Binding to port 0 lets the system choose, so the real port has to be read back from the
  // socket.
  port = ntohs(BoundAddress(listener).sin_port);
}

LoopbackServer::~LoopbackServer() {
  HangUp();
  CloseSocket(listener);
}

bool LoopbackServer::Accept(int waitMs) {
  pollfd p{listener, POLLIN, 0};
  if (PollSockets(&p, 1, std::chrono::milliseconds(waitMs)) != 1) return false;
  // The earlier client is dropped only once a new one is waiting; an Accept that times out leaves
  // it connected.
  HangUp();
  client = AcceptSocket(listener);
  return client != kNoSocket;
}

bool LoopbackServer::Send(const std::vector<std::uint8_t>& bytes) {
  return client != kNoSocket && SendAll(client, bytes.data(), bytes.size(), kNoSocket);
}

std::vector<std::uint8_t> LoopbackServer::Receive(std::size_t count, int timeoutMs) {
  std::vector<std::uint8_t> bytes;
  while (bytes.size() < count) {
    pollfd p{client, POLLIN, 0};
    // The timeout starts afresh for each chunk, so bytes that trickle in can stretch the whole
    // call beyond timeoutMs.
    if (PollSockets(&p, 1, std::chrono::milliseconds(timeoutMs)) != 1) break;
    std::uint8_t chunk[256];
    // Never asks for more than is still missing: with count 300 and 256 bytes read, the next
    // request is for 44. Later bytes stay queued for the next call.
    const long r = ReceiveSome(client, chunk, std::min(sizeof chunk, count - bytes.size()));
    if (r <= 0) break;
    bytes.insert(bytes.end(), chunk, chunk + r);
  }
  return bytes;
}

std::vector<std::uint8_t> LoopbackServer::Drain() {
  std::vector<std::uint8_t> bytes;
  if (client == kNoSocket) return bytes;
  std::uint8_t chunk[512];
  for (;;) {
    pollfd p{client, POLLIN, 0};
    if (PollSockets(&p, 1, std::chrono::nanoseconds(0)) != 1) break;
    const long r = ReceiveSome(client, chunk, sizeof chunk);
    // A connection closed by its peer keeps polling as readable, so without this exit the loop
    // would not end.
    if (r <= 0) break;
    bytes.insert(bytes.end(), chunk, chunk + r);
  }
  return bytes;
}

void LoopbackServer::HangUp() {
  CloseFd(client);
}

std::uint16_t LoopbackServer::ClosedPort() {
  const Socket s = OpenSocket(SOCK_STREAM);
  const sockaddr_in a = LoopbackAddress(0);
  ::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a);
  // Kept bound, never listening, for the life of the test process: connects are
  // refused, and no server of a test running beside it can take the port.
  static std::vector<Socket> held;
  held.push_back(s);
  return ntohs(BoundAddress(s).sin_port);
}

}  // namespace qx4::test
