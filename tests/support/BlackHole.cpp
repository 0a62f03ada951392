/*
 * Takes a free loopback port with a listener that never accepts, then opens connections to it
 * until one stays pending. The sockets are kept open until destruction, because closing them could
 * make room in the queue again.
 */
#include "BlackHole.h"

#ifndef _WIN32
#include <fcntl.h>
#endif

#include "LoopbackAddress.h"

namespace qx4::test {

namespace {
void MakeNonBlocking(qx4sim::Socket s) {
#ifdef _WIN32
  u_long on = 1;
  ::ioctlsocket(s, static_cast<long>(FIONBIO), &on);
#else
  ::fcntl(s, F_SETFL, ::fcntl(s, F_GETFL, 0) | O_NONBLOCK);
#endif
}

// Connects without waiting; true once the connection is established.
bool Established(qx4sim::Socket s, const sockaddr_in& to) {
  MakeNonBlocking(s);
  ::connect(s, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  pollfd p{s, POLLOUT, 0};
  // A finished connect makes the socket writable; one still pending after 200 ms counts as not
  // established.
  return qx4sim::PollSockets(&p, 1, std::chrono::milliseconds(200)) == 1 &&
         (p.revents & POLLOUT) != 0;
}
}  // namespace

BlackHole::BlackHole() {
  listener = qx4sim::OpenSocket(SOCK_STREAM);
  const sockaddr_in any = LoopbackAddress(0);
  ::bind(listener, reinterpret_cast<const sockaddr*>(&any), sizeof any);
  ::listen(listener, 0);
  const sockaddr_in to = BoundAddress(listener);
  port = ntohs(to.sin_port);
  // Fill the accept queue until a connect no longer completes.
  for (int i = 0; i < 8; ++i) {
    const qx4sim::Socket s = qx4sim::OpenSocket(SOCK_STREAM);
    fillers.push_back(s);
    // The first pending connect shows that the queue is full. Its socket is already in fillers, so
    // the destructor closes it too.
    if (!Established(s, to)) break;
  }
}

BlackHole::~BlackHole() {
  for (const qx4sim::Socket s : fillers) qx4sim::CloseSocket(s);
  qx4sim::CloseSocket(listener);
}

}  // namespace qx4::test
