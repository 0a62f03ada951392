// Small helpers over POSIX sockets shared by the simulator's servers and its client.
#pragma once

#include <cstdint>
#include <string>

namespace qx4sim {

// A socket of type SOCK_STREAM (listening) or SOCK_DGRAM bound to address:port; address
// empty means all addresses. -1 and error set on failure.
int OpenBoundSocket(int type, const std::string& address, std::uint16_t port, std::string& error);
std::uint16_t LocalPort(int fd);

// Writes everything, waiting for room; gives up when stopFd becomes readable or on error.
bool SendAll(int fd, const std::uint8_t* data, std::size_t size, int stopFd);

void CloseFd(int& fd);

}  // namespace qx4sim
