// Watches a one-pixel column of the X screen and writes the monotonic time, in
// nanoseconds, of every change of its pixels: when the user would have seen
// the picture change. Polls as fast as the X server answers.
//   bench_screen_watch X Y0 Y1 SECONDS OUTFILE [PROGRAM ARGS...]
// With a program it starts it after the first look at the screen, notes when,
// and at the end notes the program's resident memory and ends it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {
long long NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

extern char** environ;

namespace {
long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: bench_screen_watch X Y0 Y1 SECONDS OUTFILE [PROGRAM ARGS...]\n");
    return 2;
  }
  const int x = std::stoi(argv[1]);
  const int y0 = std::stoi(argv[2]);
  const int y1 = std::stoi(argv[3]);
  const long long end = NowNs() + static_cast<long long>(std::stod(argv[4]) * 1e9);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "bench_screen_watch: no display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  const auto height = static_cast<unsigned>(y1 - y0);
  std::vector<char> last;
  std::vector<long long> changes;
  long long polls = 0;
  pid_t child = -1;
  long long launched = 0;
  while (NowNs() < end) {
    if (polls == 1 && argc > 6) {
      launched = NowNs();
      if (posix_spawn(&child, argv[6], nullptr, nullptr, argv + 6, environ) != 0) return 1;
    }
    XImage* image = XGetImage(display, root, x, y0, 1, height, AllPlanes, ZPixmap);
    const long long at = NowNs();
    ++polls;
    if (image == nullptr) continue;
    const auto size = static_cast<std::size_t>(image->bytes_per_line) * height;
    if (last.size() != size || std::memcmp(last.data(), image->data, size) != 0) {
      if (!last.empty()) changes.push_back(at);
      last.assign(image->data, image->data + size);
    }
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  std::FILE* out = std::fopen(argv[5], "w");
  if (out == nullptr) return 1;
  std::fprintf(out, "# polls %lld\n", polls);
  if (child > 0) {
    std::fprintf(out, "# launched %lld\n# rss_kb %ld\n", launched, ResidentKb(child));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  for (const long long t : changes) std::fprintf(out, "%lld\n", t);
  std::fclose(out);
  return 0;
}
