// Small helpers over sockets shared by the simulator's servers and its client.
#pragma once

#include <cstdint>
#include <string>

#include "sim/SocketSystem.h"

namespace qx4sim {

// A socket of type SOCK_STREAM (listening) or SOCK_DGRAM bound to address:port; address
// empty means all addresses. kNoSocket and error set on failure.
Socket OpenBoundSocket(int type, const std::string& address, std::uint16_t port,
                       std::string& error);
std::uint16_t LocalPort(Socket fd);

// Writes everything, waiting for room; gives up when stopFd becomes readable or on error.
bool SendAll(Socket fd, const std::uint8_t* data, std::size_t size, Socket stopFd);

void CloseFd(Socket& fd);

}  // namespace qx4sim
