// The program's options, run without a terminal: input from /dev/null, output into pipes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Finished {
  int status = -1;
  std::string out;
  std::string err;
};

std::string read_all(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t count; (count = read(fd, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(count));
  }
  close(fd);
  return text;
}

// Runs the program with these arguments; with an output path, standard output goes there.
Finished run_program(const std::vector<std::string>& arguments, const char* output_path = nullptr) {
  int out[2];
  int err[2];
  if (pipe(out) != 0 || pipe(err) != 0) {
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    const int input = open("/dev/null", O_RDONLY);
    dup2(input, STDIN_FILENO);
    dup2(output_path != nullptr ? open(output_path, O_WRONLY) : out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(NEURODRILL_BINARY)};
    for (const std::string& argument : arguments) {
      argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    execv(NEURODRILL_BINARY, argv.data());
    _exit(127);
  }
  close(out[1]);
  close(err[1]);
  Finished finished;
  finished.out = read_all(out[0]);
  finished.err = read_all(err[0]);
  waitpid(child, &finished.status, 0);
  return finished;
}

int exit_status(const Finished& finished) {
  return WIFEXITED(finished.status) ? WEXITSTATUS(finished.status) : -1;
}

TEST(CommandLine, HelpIsAShortUsageOnStandardOutput) {
  const Finished help = run_program({"--help"});
  EXPECT_EQ(exit_status(help), 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(run_program({"-h"}).out, help.out);
  EXPECT_EQ(run_program({"--explain", "--help"}).out, help.out);
  EXPECT_TRUE(help.out.starts_with("Usage: neurodrill [--explain] [--study | --due | --missed]"))
      << help.out;
  for (const char* part : {"neuroanatomy", "title screen", "list of subjects", "question",
                           "feedback", "--explain", "--version", "'man neurodrill'"}) {
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  }
  std::istringstream lines(help.out);
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    EXPECT_LE(line.size(), 80u) << line;
  }
  EXPECT_LE(count, 24);
}

TEST(CommandLine, VersionIsOneLine) {
  const Finished version = run_program({"--version"});
  EXPECT_EQ(exit_status(version), 0);
  EXPECT_EQ(version.out, "neurodrill 3.1\n");
  EXPECT_EQ(version.err, "");
}

TEST(CommandLine, AnyOtherArgumentIsRefusedWithStatus2) {
  const struct {
    std::vector<std::string> arguments;
    std::string refused;
  } cases[] = {
      {{"-x"}, "-x"},
      {{"-H"}, "-H"},
      {{"--explain", "-e"}, "-e"},
      {{"--helpx"}, "--helpx"},
      {{"help"}, "help"},
      {{""}, ""},
      {{"--"}, "--"},
      {{"--version", "extra"}, "extra"},
      {{"--bad", "--help"}, "--bad"},
  };
  for (const auto& c : cases) {
    const Finished refused = run_program(c.arguments);
    EXPECT_EQ(exit_status(refused), 2) << c.refused;
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "neurodrill: unknown option '" + c.refused + "'\nTry 'neurodrill --help'.\n");
  }
}

TEST(CommandLine, AFailedWriteIsNoSuccess) {
  for (const char* option : {"--help", "--version"}) {
    const Finished full = run_program({option}, "/dev/full");
    EXPECT_EQ(exit_status(full), 1) << option;
    EXPECT_NE(full.err.find("neurodrill: standard output: "), std::string::npos) << full.err;
  }
}

}  // namespace
