#pragma once

#include <array>

namespace neurodrill {

// Where the study history lives: $XDG_DATA_HOME/neurodrill/history.sqlite, with
// ~/.local/share for XDG_DATA_HOME when that is unset, empty or not an absolute path.
struct HistoryPath {
  std::array<char, 4096> folder{};
  std::array<char, 4096> file{};
  std::array<char, 160> problem{};  // why no path could be made; empty when there is one
};

HistoryPath find_history_path();

// Makes the folder and any missing parent, each new one 0700; false with errno set on failure.
bool make_history_folder(const HistoryPath& path);

}  // namespace neurodrill
