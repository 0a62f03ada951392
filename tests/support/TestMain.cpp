// GoogleTest's main, with the socket library started for the whole run as the programs do.
#include <gtest/gtest.h>

#include "sim/SocketSystem.h"

int main(int argc, char** argv) {
  const qx4sim::SocketSystem sockets;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
