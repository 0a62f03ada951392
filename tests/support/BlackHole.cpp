#include "BlackHole.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "LoopbackAddress.h"

namespace qx4::test {

namespace {
// Connects without waiting; true once the connection is established.
bool Established(int s, const sockaddr_in& to) {
  ::fcntl(s, F_SETFL, ::fcntl(s, F_GETFL, 0) | O_NONBLOCK);
  ::connect(s, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  pollfd p{s, POLLOUT, 0};
  return ::poll(&p, 1, 200) == 1 && (p.revents & POLLOUT) != 0;
}
}  // namespace

BlackHole::BlackHole() {
  listener = ::socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in any = LoopbackAddress(0);
  ::bind(listener, reinterpret_cast<const sockaddr*>(&any), sizeof any);
  ::listen(listener, 0);
  const sockaddr_in to = BoundAddress(listener);
  port = ntohs(to.sin_port);
  // Fill the accept queue until a connect no longer completes.
  for (int i = 0; i < 8; ++i) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    fillers.push_back(s);
    if (!Established(s, to)) break;
  }
}

BlackHole::~BlackHole() {
  for (const int s : fillers) ::close(s);
  ::close(listener);
}

}  // namespace qx4::test
