#include "terminal/command_line.hpp"

#include <getopt.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace neurodrill {
namespace {

enum OptionCode : int {
  explain_code = 256,
  study_code,
  due_code,
  missed_code,
  progress_code,
  export_code,
  import_code,
  new_code,
  retention_code,
  version_code,
};

constexpr option long_options[] = {
    {"explain", no_argument, nullptr, explain_code},
    {"study", no_argument, nullptr, study_code},
    {"due", no_argument, nullptr, due_code},
    {"missed", no_argument, nullptr, missed_code},
    {"progress", no_argument, nullptr, progress_code},
    {"export", required_argument, nullptr, export_code},
    {"import", required_argument, nullptr, import_code},
    {"new", required_argument, nullptr, new_code},
    {"retention", required_argument, nullptr, retention_code},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, version_code},
    {nullptr, 0, nullptr, 0},
};

// Each mode's option, by its command.
const char* option_name(Command command) {
  switch (command) {
    case Command::study:
      return "--study";
    case Command::due:
      return "--due";
    case Command::missed:
      return "--missed";
    case Command::progress:
      return "--progress";
    case Command::export_history:
      return "--export";
    case Command::import_history:
      return "--import";
    default:
      return "";
  }
}

template <typename... Values>
CommandLine refuse(CommandLine line, const char* format, Values... values) {
  line.command = Command::refused;
  const int length = std::snprintf(line.refusal.data(), line.refusal.size(), format, values...);
  if (length > 0 && static_cast<std::size_t>(length) < line.refusal.size()) {
    std::snprintf(line.refusal.data() + length, line.refusal.size() - length,
                  "Try 'neurodrill --help'.\n");
  }
  return line;
}

bool only_chars(const char* text, const char* allowed) {
  return *text != '\0' && std::strspn(text, allowed) == std::strlen(text);
}

bool read_new_per_day(const char* text, int& value) {
  if (!only_chars(text, "0123456789") || std::strlen(text) > 4) {
    return false;
  }
  value = std::atoi(text);
  return true;
}

bool read_retention(const char* text, double& value) {
  if (!only_chars(text, "0123456789.")) {
    return false;
  }
  char* end = nullptr;
  value = std::strtod(text, &end);
  return *end == '\0' && value >= 0.70 - 1e-9 && value <= 0.99 + 1e-9;
}

// The argument that getopt found wrong: a long option as written, a short one by its letter.
void name_of_bad_option(char** argv, char (&name)[64]) {
  const char* written = argv[optind - 1];
  if (std::strncmp(written, "--", 2) == 0 || optopt == 0) {
    std::snprintf(name, sizeof name, "%s", written);
  } else {
    std::snprintf(name, sizeof name, "-%c", optopt);
  }
}

}  // namespace

CommandLine read_command_line(int argc, char** argv) {
  CommandLine line;
  bool help = false;
  bool version = false;
  const char* schedule_option = nullptr;  // the first of --new and --retention given
  const char* last_value = nullptr;  // so that a value "--" is not taken for the end of options
  opterr = 0;
  optind = 1;
  for (;;) {
    const int code = getopt_long(argc, argv, "+:h", long_options, nullptr);
    if (code == -1) {
      break;
    }
    last_value = optarg;
    Command mode = Command::drill;
    switch (code) {
      case explain_code:
        line.explain = true;
        break;
      case study_code:
        mode = Command::study;
        break;
      case due_code:
        mode = Command::due;
        break;
      case missed_code:
        mode = Command::missed;
        break;
      case progress_code:
        mode = Command::progress;
        break;
      case export_code:
        mode = Command::export_history;
        line.file = optarg;
        break;
      case import_code:
        mode = Command::import_history;
        line.file = optarg;
        break;
      case new_code:
        if (!read_new_per_day(optarg, line.new_per_day)) {
          return refuse(line,
                        "neurodrill: --new takes a number of questions from 0 to 9999, not '%s'\n",
                        optarg);
        }
        schedule_option = "--new";
        break;
      case retention_code:
        if (!read_retention(optarg, line.retention)) {
          return refuse(
              line, "neurodrill: --retention takes a number from 0.70 to 0.99, not '%s'\n", optarg);
        }
        schedule_option = schedule_option != nullptr ? schedule_option : "--retention";
        break;
      case 'h':
        help = true;
        break;
      case version_code:
        version = true;
        break;
      case ':': {
        char name[64];
        name_of_bad_option(argv, name);
        return refuse(line, "neurodrill: option '%s' needs a value\n", name);
      }
      default: {
        char name[64];
        name_of_bad_option(argv, name);
        return refuse(line, "neurodrill: unknown option '%s'\n", name);
      }
    }
    if (mode != Command::drill && line.command != Command::drill && mode != line.command) {
      return refuse(line, "neurodrill: %s and %s cannot be used together\n",
                    option_name(line.command), option_name(mode));
    }
    if (mode != Command::drill) {
      line.command = mode;
    }
  }
  // Every argument is an option: a word, or the end of options, is refused as one.
  const bool ended_by_marker =
      optind > 1 && argv[optind - 1] != last_value && std::strcmp(argv[optind - 1], "--") == 0;
  if (optind < argc || ended_by_marker) {
    const char* word = optind < argc ? argv[optind] : "--";
    return refuse(line, "neurodrill: unknown option '%s'\n", word);
  }
  if (help || version) {
    line.command = help ? Command::help : Command::version;
    return line;
  }
  if (schedule_option != nullptr && line.command != Command::due &&
      line.command != Command::progress) {
    return refuse(line, "neurodrill: %s goes only with --due or --progress\n", schedule_option);
  }
  return line;
}

}  // namespace neurodrill
