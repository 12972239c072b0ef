// The program's options, run without a terminal: input from /dev/null, output into pipes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "program_run.hpp"

namespace {

using neurodrill::testing::Finished;

Finished run_program(const std::vector<std::string>& arguments, const char* output_path = nullptr) {
  return neurodrill::testing::run_without_terminal(arguments, {}, output_path);
}

TEST(CommandLine, HelpIsAShortUsageOnStandardOutput) {
  const Finished help = run_program({"--help"});
  EXPECT_EQ(help.status, 0);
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
  EXPECT_EQ(version.status, 0);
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
    EXPECT_EQ(refused.status, 2) << c.refused;
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "neurodrill: unknown option '" + c.refused + "'\nTry 'neurodrill --help'.\n");
  }
}

TEST(CommandLine, AFailedWriteIsNoSuccess) {
  for (const char* option : {"--help", "--version"}) {
    const Finished full = run_program({option}, "/dev/full");
    EXPECT_EQ(full.status, 1) << option;
    EXPECT_NE(full.err.find("neurodrill: standard output: "), std::string::npos) << full.err;
  }
}

}  // namespace
