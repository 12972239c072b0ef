#include "terminal/history_path.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace neurodrill {
namespace {

bool absolute(const char* path) {
  return path != nullptr && path[0] == '/';
}

// The home folder: HOME, or the password database's entry where HOME is unset or relative.
const char* home_folder(std::array<char, 4096>& buffer) {
  const char* home = std::getenv("HOME");
  if (absolute(home)) {
    return home;
  }
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      absolute(found->pw_dir)) {
    return found->pw_dir;
  }
  return nullptr;
}

template <std::size_t size>
bool put(std::array<char, size>& out, const char* first, const char* second) {
  const int length = std::snprintf(out.data(), size, "%s%s", first, second);
  return length > 0 && static_cast<std::size_t>(length) < size;
}

}  // namespace

HistoryPath find_history_path() {
  HistoryPath path;
  std::array<char, 4096> base{};
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (absolute(data_home)) {
    put(base, data_home, "");
  } else {
    std::array<char, 4096> passwd_buffer{};
    const char* home = home_folder(passwd_buffer);
    if (home == nullptr) {
      std::snprintf(path.problem.data(), path.problem.size(),
                    "no home folder (HOME is not an absolute path) for the study history");
      return path;
    }
    put(base, home, std::strcmp(home, "/") == 0 ? ".local/share" : "/.local/share");
  }
  if (!put(path.folder, base.data(), "/neurodrill") ||
      !put(path.file, path.folder.data(), "/history.sqlite")) {
    std::snprintf(path.problem.data(), path.problem.size(), "the study history's path is too long");
  }
  return path;
}

bool make_history_folder(const HistoryPath& path) {
  std::array<char, 4096> partial = path.folder;
  for (char* slash = std::strchr(partial.data() + 1, '/');; slash = std::strchr(slash + 1, '/')) {
    if (slash != nullptr) {
      *slash = '\0';
    }
    if (mkdir(partial.data(), 0700) != 0 && errno != EEXIST) {
      return false;
    }
    if (slash == nullptr) {
      break;
    }
    *slash = '/';
  }
  struct stat folder {};
  if (stat(path.folder.data(), &folder) != 0) {
    return false;
  }
  if (!S_ISDIR(folder.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

}  // namespace neurodrill
