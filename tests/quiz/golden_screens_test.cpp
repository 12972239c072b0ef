/*
 * Runs the whole quiz on scripted keys and compares the screen it stops at with a stored fixture.
 * A case's keys go into a fresh ScriptedPlatform, run_scripted drives run_quiz until the program
 * ends or waits for a key that is not there, and the last recorded screen goes to
 * golden_differences. How the run stopped is checked as well, since the right screen could also be
 * the last one of a run that stopped in the wrong way.
 */
#include <gtest/gtest.h>

#include <string>

#include "golden.hpp"
#include "quiz/title_menu.hpp"
#include "scripted_platform.hpp"

namespace neurodrill {
namespace {

using testing::Outcome;
using testing::ScriptedPlatform;

// Answers each question of a subject with the given letters, continuing with the space bar.
std::string answer_all(std::string_view letters) {
  std::string typed;
  for (const char letter : letters) {
    typed += letter;
    typed += ' ';
  }
  return typed;
}

struct GoldenCase {
  const char* fixture;
  const char* description;
  std::string keys;
  bool ends;  // with status 0; otherwise the program is left waiting
  bool explain = false;
};

TEST(GoldenScreens, EachScreenMatchesItsFixture) {
  // The answers to Introduction are EEABDDBEBDAE, so EEABDAAAAABA has its first five right and the
  // other seven wrong: 500 / 12 is 41.67, shown as 41 %. In the sm cases five answered questions
  // come first, so the last letter answers the sixth.
  const GoldenCase cases[] = {
      {"explain_correct_13", "explained: C, the right answer to the first Embryology question",
       "sec", false, true},
      {"explain_wrong_13", "explained: A, a wrong answer to the first Embryology question", "sea",
       false, true},
      {"explain_correct_112", "explained: D, the right answer to the two-paragraph record",
       "sm" + answer_all("baedb") + "d", false, true},
      {"explain_wrong_112", "explained: A, a wrong answer to the two-paragraph record",
       "sm" + answer_all("baedb") + "a", false, true},
      {"title", "the title screen, waiting for Q, R or S", "", false},
      {"title", "Q at the title: the title screen stays", "q", true},
      {"subject_menu_first", "the subject menu on first entry", "s", false},
      {"subject_menu_again", "the subject menu after a key that is no subject's letter", "sq",
       false},
      {"embryology_first_question", "the first Embryology question", "se", false},
      {"feedback_correct", "C, the right answer to the first Embryology question", "sec", false},
      {"feedback_wrong", "A, a wrong answer to the first Embryology question", "sea", false},
      {"summary_5_of_12", "Introduction with 5 of 12 right (41 %)",
       "si" + answer_all("EEABDAAAAABA"), true},
      {"summary_all_right", "Introduction with all 12 right (100 %)",
       "si" + answer_all("EEABDDBEBDAE"), true},
      {"summary_none_right", "Introduction with none right (0 %)",
       "si" + answer_all("AAEAAAAAAAEA"), true},
  };
  for (const GoldenCase& c : cases) {
    SCOPED_TRACE(c.description);
    ScriptedPlatform platform;
    platform.type(c.keys);
    platform.explain = c.explain;
    Program program(platform, &platform);
    const Outcome outcome = testing::run_scripted(program, run_quiz);
    EXPECT_EQ(outcome.ended, c.ends);
    EXPECT_EQ(outcome.waiting, !c.ends);
    if (c.ends) {
      EXPECT_EQ(outcome.status, 0);
    }
    ASSERT_FALSE(platform.shown.empty());
    // The description goes into lines that the comparison skips, so two cases can share the title
    // fixture.
    EXPECT_EQ(testing::golden_differences(platform.shown.back(), c.fixture, c.description), "");
  }
}

}  // namespace
}  // namespace neurodrill
