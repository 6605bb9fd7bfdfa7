// Preloaded into a run by tests/environment.py: close() of a descriptor on the file whose path
// ends in $CLOSE_FAILS closes it, then fails with EIO, as a network file system does when a
// write it had put off fails. No other call changes.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int close(int fd) {
  static auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "close"));
  char link[64], path[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t k = readlink(link, path, sizeof path - 1);
  const char* name = std::getenv("CLOSE_FAILS");
  bool hit = false;
  if (k > 0 && name) {
    path[k] = '\0';
    const std::size_t a = std::strlen(path), b = std::strlen(name);
    hit = a >= b && std::strcmp(path + a - b, name) == 0;
  }
  const int r = real(fd);
  if (!hit) return r;
  errno = EIO;
  return -1;
}
