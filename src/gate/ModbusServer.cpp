/*
 * Answers Modbus TCP requests from the register images, with one accepting thread and one thread
 * for each client. Adapter threads change `images` through Update under `lock`; Serve copies an
 * image out under the same lock and replies from its copy, so a slow socket never holds an adapter
 * up. While the accepting thread runs, it alone adds and removes clients; a client's thread just
 * marks itself done and is joined, and its socket closed, by others.
 */
#include "gate/ModbusServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <modbus.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qx4::gate {

namespace {

constexpr int kListenBacklog = 16;

// The address to listen on: an IPv4 address, or a name that resolves to one.
bool ResolveIpv4(const std::string& host, in_addr& out) {
  if (inet_pton(AF_INET, host.c_str(), &out) == 1) return true;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return false;
  out = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
  freeaddrinfo(found);
  return true;
}

}  // namespace

ModbusServer::ModbusServer(Endpoint e, int units, GateLog& l)
    : endpoint(std::move(e)), log(l), images(static_cast<std::size_t>(units)) {}

ModbusServer::~ModbusServer() {
  Stop();
}

bool ModbusServer::Start(std::string& error) {
  const std::string where = endpoint.host + ":" + std::to_string(endpoint.port);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(endpoint.port));
  if (!ResolveIpv4(endpoint.host, address.sin_addr)) {
    error = "Modbus: " + endpoint.host + " is no IPv4 address of this machine";
    return false;
  }
  listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int yes = 1;
  // SO_REUSEADDR lets a restarted gate bind again while old connections linger in TIME_WAIT. The
  // pipe is made last, so a failure anywhere in this chain leaves only the socket to close.
  if (listenFd < 0 || setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
      bind(listenFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listenFd, kListenBacklog) != 0 || pipe2(wakePipe, O_CLOEXEC) != 0) {
    // The message is built before close, which may change errno.
    error = "Modbus: cannot listen on " + where + ": " + std::strerror(errno);
    if (listenFd >= 0) close(listenFd);
    listenFd = -1;
    return false;
  }
  // Set before the accepting thread starts, as the client threads read it without a lock.
  port = endpoint.port;
  log.Line("modbus: serving on " + where);
  acceptor = std::thread([this] { Accept(); });
  return true;
}

void ModbusServer::Stop() {
  // A joinable thread is the mark of a started server, so Stop does nothing after a failed Start
  // or a second time.
  if (!acceptor.joinable()) return;
  const char stop = 0;
  if (write(wakePipe[1], &stop, 1) < 0) {
    // The pipe is ours and empty: a write cannot fail but for a closed end.
  }
  // Once this thread has ended nobody changes `clients`, which is why the joining loop below can
  // do without the lock.
  acceptor.join();
  {
    std::lock_guard guard(clientsLock);
    // Shutdown wakes a thread blocked in a receive but keeps the descriptor number taken. Closing
    // before the join could let the number be reused while that thread still uses it.
    for (auto& c : clients) shutdown(c->fd, SHUT_RDWR);
  }
  for (auto& c : clients) {
    c->thread.join();
    close(c->fd);
  }
  clients.clear();
  close(listenFd);
  close(wakePipe[0]);
  close(wakePipe[1]);
  listenFd = -1;
}

// `unit` is the 0-based index, one less than the Modbus unit id, and must be below the count given
// to the constructor.
void ModbusServer::Update(int unit, const AdapterStatus& status) {
  std::lock_guard guard(lock);
  images[static_cast<std::size_t>(unit)].ApplyStatus(status);
}

void ModbusServer::Update(int unit, const LiveSample& sample) {
  std::lock_guard guard(lock);
  images[static_cast<std::size_t>(unit)].ApplySample(sample);
}

void ModbusServer::Accept() {
  for (;;) {
    pollfd fds[2] = {{listenFd, POLLIN, 0}, {wakePipe[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Checked before the listening socket, so a stop wins over a waiting connection.
    if (fds[1].revents != 0) return;
    if ((fds[0].revents & POLLIN) == 0) continue;
    const int fd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // Must come before the lock below, because Reap takes the same non-recursive mutex. It also
    // frees the places of ended clients before they are counted.
    Reap();
    std::lock_guard guard(clientsLock);
    if (static_cast<int>(clients.size()) >= kMaxClients) DropOldest();
    // Each Client lives on the heap, so this reference, which its thread keeps, stays valid when
    // the vector grows or erases others.
    auto& client = *clients.emplace_back(std::make_unique<Client>());
    client.fd = fd;
    // Connecting counts as a use; otherwise a new client would have tick 0 and be the next one
    // dropped.
    client.lastUse.store(++uses);
    log.Verbose("modbus: a client connected");
    client.thread = std::thread([this, &client] { Serve(client); });
  }
}

void ModbusServer::Reap() {
  std::lock_guard guard(clientsLock);
  std::erase_if(clients, [](const std::unique_ptr<Client>& c) {
    if (!c->done.load()) return false;
    c->thread.join();
    close(c->fd);
    return true;
  });
}

void ModbusServer::DropOldest() {
  // The smallest tick is the longest unused: of 5, 9 and 7, the client with 5 goes.
  const auto oldest = std::min_element(
      clients.begin(), clients.end(),
      [](const auto& a, const auto& b) { return a->lastUse.load() < b->lastUse.load(); });
  Client& c = **oldest;
  // Its thread ends at once: it waits for a request that cannot come now.
  shutdown(c.fd, SHUT_RDWR);
  // Joining under clientsLock cannot deadlock, since Serve never takes that lock.
  c.thread.join();
  close(c.fd);
  clients.erase(oldest);
  log.Verbose("modbus: the client longest without a request closed, " +
              std::to_string(kMaxClients) + " are served");
}

void ModbusServer::Serve(Client& client) {
  // The context only frames and answers on the client's socket.
  modbus_t* context = modbus_new_tcp("127.0.0.1", port);
  // Only discrete inputs and input registers get room; coils and holding registers have none.
  modbus_mapping_t* map = modbus_mapping_new(0, kMaxBeams, 0, kInputRegisters);
  if (context && map) {
    modbus_set_socket(context, client.fd);
    const int header = modbus_get_header_length(context);
    std::uint8_t query[MODBUS_TCP_MAX_ADU_LENGTH];
    RegisterImage image;
    for (;;) {
      const int length = modbus_receive(context, query);
      if (length < 0) break;
      if (length == 0) continue;
      client.lastUse.store(++uses);
      // The unit id is the last byte of the header and the function code follows it: with the
      // 7-byte TCP header they are query[6] and query[7].
      const int unit = query[header - 1];
      const int function = query[header];
      // The size of `images` is fixed at construction, so it is read without the lock. Unit id 0
      // is refused as well.
      if (unit < 1 || unit > static_cast<int>(images.size())) {
        modbus_reply_exception(context, query, MODBUS_EXCEPTION_GATEWAY_PATH);
        continue;
      }
      if (function != MODBUS_FC_READ_DISCRETE_INPUTS &&
          function != MODBUS_FC_READ_INPUT_REGISTERS) {
        // Read-only: nothing a client sends reaches a curtain.
        modbus_reply_exception(context, query, MODBUS_EXCEPTION_ILLEGAL_FUNCTION);
        continue;
      }
      {
        std::lock_guard guard(lock);
        // One copy under the lock keeps the registers and beams of a reply from the same moment.
        image = images[static_cast<std::size_t>(unit - 1)];
      }
      for (std::size_t i = 0; i < image.registers.size(); ++i) {
        map->tab_input_registers[i] = image.registers[i];
      }
      for (int k = 0; k < kMaxBeams; ++k) {
        map->tab_input_bits[k] = image.beams.test(static_cast<std::size_t>(k)) ? 1 : 0;
      }
      // Reading past the curtain's last beam is an illegal address.
      map->nb_input_bits = image.beamCount;
      modbus_reply(context, query, length, map);
    }
    // The socket still belongs to the Client; whoever joins this thread closes it.
    modbus_set_socket(context, -1);
  }
  if (map) {
    map->nb_input_bits = kMaxBeams;
    modbus_mapping_free(map);
  }
  if (context) modbus_free(context);
  log.Verbose("modbus: a client disconnected");
  // Set last, so that Reap's join hardly waits. A client whose context or mapping could not be
  // made ends up here too.
  client.done.store(true);
}

}  // namespace qx4::gate
