// CPU time and wake-ups (voluntary context switches) of the whole process so
// far, all threads included: the pipeline benches take two and divide by the
// seconds between them.
#pragma once

#include <sys/resource.h>

struct ProcessUsage {
  double cpu = 0;  // seconds, user and system
  long switches = 0;

  static ProcessUsage Now() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto seconds = [](const timeval& t) {
      return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return {seconds(u.ru_utime) + seconds(u.ru_stime), u.ru_nvcsw};
  }
};
