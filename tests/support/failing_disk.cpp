// A disk that fails: loaded into a program before the C library, it counts the writes, flushes and
// renames that reach files of one folder, and makes one of them fail as a full disk or a broken
// one would, or every one from then on; or it kills the program as one of them begins, as a phone
// ends an app between any two of its saves.
//
//   MIRELUNE_FAILING_FOLDER  the folder, as its real path
//   MIRELUNE_FAIL_AT         the 1-based number of the operation that fails; 0 for none
//   MIRELUNE_FAIL_ONWARDS    when set, every later operation fails too: the disk stays full
//   MIRELUNE_KILL_AT         the 1-based number of the operation that the program is killed at,
//                            with SIGKILL, before it reaches the disk; 0 for none
//   MIRELUNE_COUNT_FILE      where the number of operations seen is written at exit
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): every hook counts here.
std::atomic<long> seen{0};

const char* Folder() {
  static const char* folder = getenv("MIRELUNE_FAILING_FOLDER");
  return folder;
}

bool InFolder(const char* path) {
  const char* folder = Folder();
  return folder && path && strncmp(path, folder, strlen(folder)) == 0;
}

bool FileInFolder(int file) {
  if (!Folder()) return false;
  char link[64];
  char target[PATH_MAX];
  snprintf(link, sizeof link, "/proc/self/fd/%d", file);
  const ssize_t length = readlink(link, target, sizeof target - 1);
  if (length <= 0) return false;
  target[length] = '\0';
  return InFolder(target);
}

// Whether this operation on the folder is to fail.
bool Fails() {
  const long number = ++seen;
  static const long at = [] {
    const char* text = getenv("MIRELUNE_FAIL_AT");
    return text ? atol(text) : 0L;
  }();
  static const bool onwards = getenv("MIRELUNE_FAIL_ONWARDS") != nullptr;
  static const long killAt = [] {
    const char* text = getenv("MIRELUNE_KILL_AT");
    return text ? atol(text) : 0L;
  }();
  if (number == killAt) raise(SIGKILL);
  return at > 0 && (number == at || (onwards && number > at));
}

template <class F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

struct CountAtExit {
  ~CountAtExit() {
    if (const char* file = getenv("MIRELUNE_COUNT_FILE")) {
      if (FILE* out = fopen(file, "w")) {
        fprintf(out, "%ld\n", seen.load());
        fclose(out);
      }
    }
  }
};
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): it writes the count at exit.
CountAtExit countAtExit;

}  // namespace

extern "C" {

ssize_t write(int file, const void* bytes, size_t size) {
  static auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (FileInFolder(file) && Fails()) {
    errno = ENOSPC;
    return -1;
  }
  return next(file, bytes, size);
}

ssize_t pwrite64(int file, const void* bytes, size_t size, off_t at) {
  static auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
  if (FileInFolder(file) && Fails()) {
    errno = ENOSPC;
    return -1;
  }
  return next(file, bytes, size, at);
}

int fsync(int file) {
  static auto next = Next<int (*)(int)>("fsync");
  if (FileInFolder(file) && Fails()) {
    errno = EIO;
    return -1;
  }
  return next(file);
}

int fdatasync(int file) {
  static auto next = Next<int (*)(int)>("fdatasync");
  if (FileInFolder(file) && Fails()) {
    errno = EIO;
    return -1;
  }
  return next(file);
}

int rename(const char* from, const char* to) {
  static auto next = Next<int (*)(const char*, const char*)>("rename");
  if (InFolder(to) && Fails()) {
    errno = EIO;
    return -1;
  }
  return next(from, to);
}

}  // extern "C"
