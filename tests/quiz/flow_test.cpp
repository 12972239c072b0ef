/*
 * Plays the quiz with scripted keys and clock ticks, then checks the screens shown, the counters
 * and how the run ended. A test queues its keys first; the run then goes on until the quiz ends or
 * waits for a key, and the screens kept in platform.shown are examined afterwards. Tests built on
 * ScriptedRun also have the counters and the cursor checked at each wait, through the on_show
 * hook.
 */
#include <gtest/gtest.h>

#include <string>

#include "bank/catalogue.hpp"
#include "grid.hpp"
#include "quiz/title_menu.hpp"
#include "scripted_platform.hpp"

namespace neurodrill {
namespace {

using testing::Outcome;
using testing::row_text;
using testing::ScriptedPlatform;
namespace keys = testing::keys;

bool same_grid(const Screen& a, const Screen& b) {
  return a.cells == b.cells && a.cursor.row == b.cursor.row && a.cursor.column == b.cursor.column;
}

// A question waits for its answer: no title, no panel, no band, no summary.
bool waits_for_answer(const Screen& screen) {
  // The subject menu redrawn on black also has 0x07 at the top left, so that cell alone is not
  // enough; the frame corners, character 218, are tested too.
  const auto& cells = screen.cells;
  return cells[0][0].attribute == 0x07 && cells[21][1].attribute == 0x07 &&
         cells[14][2].character != 218 && cells[2][21].character != 218;
}

// A fresh program on a scripted platform, with the invariants checked at every wait.
class ScriptedRun {
 public:
  ScriptedRun() {
    // The hook captures this, so a ScriptedRun must stay where it was built: a copy would carry a
    // hook that still reads the first object's program.
    platform.on_show = [this](const Screen& screen) {
      const QuizState& state = program.state;
      // A question is counted as answered when it is put, before its key arrives. While the first
      // one waits, 1 = 0 + 0 + 1; after a right answer, 1 = 1 + 0 + 0.
      const AnswerCount pending = waits_for_answer(screen) ? 1 : 0;
      EXPECT_EQ(state.answered, state.right + state.wrong + pending);
      EXPECT_LT(screen.cursor.row, screen_rows);
      EXPECT_LT(screen.cursor.column, screen_columns);
    };
  }
  Outcome start() { return testing::run_scripted(program, run_quiz); }
  const Screen& last_shown() const { return platform.shown.back(); }

  ScriptedPlatform platform;
  // Declared after platform because its initialiser uses it, and members are built in order of
  // declaration.
  Program program{platform};
};

// Follows each answer with the key that leaves its feedback, so "CB" becomes "C B ".
std::string answers_with(std::string_view letters, char continue_key = ' ') {
  std::string typed;
  for (const char letter : letters) {
    typed += letter;
    typed += continue_key;
  }
  return typed;
}

// The answer key of a subject, or every letter moved on by one so that each is wrong.
std::string subject_letters(const SubjectEntry& subject, bool right) {
  std::string letters;
  for (QuestionNumber q = subject.first_question; q <= subject.last_question; ++q) {
    const char key = question_at(q).answer_letter;
    // E wraps round to A because F is no answer and would be ignored, leaving the question
    // waiting. A key of C gives D.
    letters += right ? key : static_cast<char>(key == 'E' ? 'A' : key + 1);
  }
  return letters;
}

// A run that starts on a program left by another begins afresh: a blank screen, no answer
// counted, no miss kept, and its first question at the question origin.
TEST(StartUp, BeginsEveryRunAfresh) {
  ScriptedPlatform platform;
  // Opens Embryology, answers its first question with A where C is right, and ends at the feedback
  // with Q, which leaves one miss for start_up to clear.
  platform.type("seaq");
  Program program(platform, &platform);
  ASSERT_TRUE(testing::run_scripted(program, run_quiz).ended);
  ASSERT_EQ(program.teaching.misses.in_order().size(), 1u);
  program.console.screen.cursor = CursorPos{10, 10};
  start_up(program);
  EXPECT_EQ(testing::cells_other_than(program.console.screen, Cell{' ', 0x07}), 0);
  EXPECT_EQ(program.console.screen.cursor.row, 0);
  EXPECT_EQ(program.console.screen.cursor.column, 0);
  EXPECT_EQ(program.state.answered + program.state.right + program.state.wrong, 0u);
  EXPECT_TRUE(program.teaching.misses.in_order().empty());

  ScriptedPlatform again;
  again.type("se");
  Program next(again);
  start_up(next);
  EXPECT_TRUE(next.state.mode.empty());
  EXPECT_TRUE(next.state.expected_answer.empty());
  testing::run_scripted(next, run_quiz);
  EXPECT_EQ(testing::row_text(again.shown.back(), 2).find("The neural plate"), 4u);
  EXPECT_EQ(again.shown.back().cursor.row, 9);
}

TEST(MainMenu, QuitRandomAndSubjectsByLetterOrByScanCode) {
  enum Road { quits, practises, lists_subjects };
  // Page Down, Insert and Del carry no character. Their PC scan codes 81, 82 and 83 are the ASCII
  // codes of Q, R and S, so they act as those letters.
  const struct {
    KeyCode key;
    Road road;
  } cases[] = {
      {{'q', 16}, quits},          {{'Q', 16}, quits},          {keys::page_down, quits},
      {{'r', 19}, practises},      {{'R', 19}, practises},      {keys::insert, practises},
      {{'s', 31}, lists_subjects}, {{'S', 31}, lists_subjects}, {keys::del, lists_subjects},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key.character != 0 ? std::string(1, static_cast<char>(c.key.character))
                                      : "scan " + std::to_string(c.key.scan));
    ScriptedRun run;
    run.platform.press(c.key);
    const Outcome outcome = run.start();
    EXPECT_EQ(outcome.ended, c.road == quits);
    if (c.road == quits) {
      EXPECT_EQ(outcome.status, 0);
      EXPECT_EQ(run.program.state.answered, 0u);
      EXPECT_TRUE(same_grid(run.last_shown(), run.platform.shown.front()));
    } else if (c.road == practises) {
      EXPECT_TRUE(waits_for_answer(run.last_shown()));
      EXPECT_EQ(run.program.state.answered, 1u);
    } else {
      EXPECT_EQ(row_text(run.last_shown(), 15).substr(6, 28), "TYPE FIRST LETTER OF SUBJECT");
    }
  }
}

TEST(MainMenu, OtherKeysLeaveTheTitleWaitingUnchanged) {
  ScriptedRun run;
  run.platform.type("1aZx.?");
  for (const KeyCode key : {keys::enter, keys::escape, keys::space, keys::f1, keys::up,
                            keys::no_key, KeyCode{0x82, 0}}) {
    run.platform.press(key);
  }
  const Outcome outcome = run.start();
  EXPECT_TRUE(outcome.waiting);
  EXPECT_EQ(run.platform.shown.size(), 13u);
  for (const Screen& screen : run.platform.shown) {
    EXPECT_TRUE(same_grid(screen, run.platform.shown.front()));
  }
  EXPECT_TRUE(run.program.state.mode.empty());
}

TEST(Question, KeysOutsideAToEChangeNothing) {
  ScriptedRun run;
  run.platform.type("se");
  run.platform.type("qrsfz1 \x1B\r");
  run.platform.press(keys::page_down);
  run.platform.press(keys::f1);
  const Outcome outcome = run.start();
  EXPECT_TRUE(outcome.waiting);
  const auto& shown = run.platform.shown;
  const std::size_t first_question = 2;  // title, subject menu, then the question
  // Nine typed keys and two pressed ones are ignored; with the wait before the first of them that
  // makes 12 screens. Q is among them and does not end the run here.
  ASSERT_EQ(shown.size(), first_question + 12);
  for (std::size_t i = first_question; i < shown.size(); ++i) {
    EXPECT_TRUE(same_grid(shown[i], shown[first_question]));
  }
  const QuizState& state = run.program.state;
  EXPECT_EQ(state.answered, 1u);
  EXPECT_EQ(state.right + state.wrong, 0u);
}

TEST(Question, LowerCaseAndFunctionKeysAnswer) {
  // F7 has scan code 65, the ASCII code of A, so it gives the wrong answer A.
  const struct {
    KeyCode key;
    bool right;
  } cases[] = {{{'c', 46}, true},
               {{'C', 46}, true},
               {{'a', 30}, false},
               {keys::f7, false},
               {{0, 67}, true}};  // F9 reads as C, the right answer
  for (const auto& c : cases) {
    ScriptedRun run;
    run.platform.type("se");
    run.platform.press(c.key);
    EXPECT_TRUE(run.start().waiting);
    const QuizState& state = run.program.state;
    EXPECT_EQ(state.answered, 1u);
    EXPECT_EQ(state.right, c.right ? 1u : 0u);
    EXPECT_EQ(state.last_correct, c.right ? 1 : 0);
    EXPECT_EQ(row_text(run.last_shown(), 23).substr(5, 8), c.right ? " Correct" : " Wrong. ");
  }
}

TEST(Feedback, OnlyQAsACharacterEndsTheRun) {
  // Page Down counts as Q in the main menu through its scan code, but here the character alone
  // decides. A and E merely go on, and are not taken as answers to the next question.
  const struct {
    KeyCode key;
    bool ends;
  } cases[] = {
      {{'q', 16}, true},     {{'Q', 16}, true},    {keys::page_down, false}, {keys::enter, false},
      {keys::escape, false}, {keys::space, false}, {{'7', 8}, false},        {{'a', 30}, false},
      {{'E', 18}, false},    {keys::f10, false},   {keys::home, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.key.character) + "/" + std::to_string(c.key.scan));
    ScriptedRun run;
    run.platform.type("sec");
    run.platform.press(c.key);
    const Outcome outcome = run.start();
    EXPECT_EQ(outcome.ended, c.ends);
    if (c.ends) {
      EXPECT_EQ(outcome.status, 0);
      EXPECT_EQ(row_text(run.last_shown(), 6).substr(24), "You answered   1  questions. \xB3\xB3");
      EXPECT_EQ(row_text(run.last_shown(), 16).substr(25), "That gives you about 100%. \xB3 \xB3");
    } else {
      // The next Embryology question, from row 2 on a cleared screen.
      EXPECT_EQ(row_text(run.last_shown(), 2), std::string(record_lines(question_at(14))[0]));
      EXPECT_TRUE(waits_for_answer(run.last_shown()));
      EXPECT_EQ(run.program.state.expected_answer, Text("B"));
    }
  }
}

TEST(SubjectRuns, EverySubjectAnsweredRightOrWrongEndsWithItsSummary) {
  for (const SubjectEntry& subject : subject_table) {
    for (const bool right : {true, false}) {
      SCOPED_TRACE(std::string(subject.name) + (right ? " right" : " wrong"));
      ScriptedRun run;
      // Adding 32 makes an ASCII capital small, E (69) to e (101), so the right runs choose their
      // subject with a capital and the wrong runs with a small letter.
      run.platform.type(std::string("s") + static_cast<char>(subject.letter + (right ? 0 : 32)));
      run.platform.type(answers_with(subject_letters(subject, right)));
      const Outcome outcome = run.start();
      ASSERT_TRUE(outcome.ended);
      EXPECT_EQ(outcome.status, 0);
      const QuizState& state = run.program.state;
      const auto count =
          static_cast<AnswerCount>(subject.last_question - subject.first_question + 1);
      EXPECT_EQ(state.answered, count);
      EXPECT_EQ(state.right, right ? count : 0);
      // Each question was put in order, from row 2 on a cleared screen.
      QuestionNumber q = subject.first_question;
      for (const Screen& screen : run.platform.shown) {
        // Title, menu, feedback and summary screens are passed over. No ignored keys are typed, so
        // a question is shown waiting once and q moves on by one for it.
        if (waits_for_answer(screen)) {
          EXPECT_EQ(row_text(screen, 2), std::string(record_lines(question_at(q))[0]));
          ++q;
        }
      }
      // Ending one past the last question shows that none was left out or put twice.
      EXPECT_EQ(q, subject.last_question + 1);
      const std::string percentage = right ? "100%." : "  0%.";
      EXPECT_EQ(row_text(run.last_shown(), 16).substr(46, 5), percentage);
    }
  }
}

TEST(SubjectMenu, KeysThatNameNoSubjectRedrawItAloneOnBlack) {
  ScriptedRun run;
  run.platform.type("s");
  run.platform.type("qr1");
  run.platform.press(keys::escape);
  const Outcome outcome = run.start();
  EXPECT_TRUE(outcome.waiting);
  const auto& shown = run.platform.shown;
  // The title, the first menu, then one redraw for each of q, r, 1 and Escape: 1 + 1 + 4 = 6. Q
  // does not quit from this menu.
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown[1].cells[14][2].attribute, 0x0F);  // first entry: the frame is white
  for (std::size_t i = 2; i < shown.size(); ++i) {
    EXPECT_TRUE(same_grid(shown[i], shown[2]));
  }
  EXPECT_EQ(shown[2].cells[14][2].attribute, 0x07);
  EXPECT_EQ(shown[2].cells[0][0].attribute, 0x07);
  EXPECT_EQ(shown[2].cells[5][10].character, ' ');  // the banner is gone
}

TEST(SubjectMenu, LettersAndScanCodesChooseTheirSubject) {
  // Scan codes are again read as ASCII: Page Up 73 is I, Home 71 is G, End 79 is O and Right 77 is
  // M. Del, 83, opens the same subject as S.
  const struct {
    KeyCode key;
    QuestionNumber first;
  } cases[] = {
      {{'S', 31}, 21},    {{'t', 20}, 117}, {keys::page_up, 1}, {keys::home, 93}, {keys::end, 67},
      {keys::right, 107}, {keys::del, 21},  {keys::f7, 75},     {{0, 66}, 33},  // F8 reads as B
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("first question " + std::to_string(c.first));
    ScriptedRun run;
    run.platform.type("s");
    run.platform.press(c.key);
    run.platform.type(std::string(1, question_at(c.first).answer_letter) + "q");
    const Outcome outcome = run.start();
    ASSERT_TRUE(outcome.ended);
    EXPECT_EQ(run.program.state.answered, 1u);
    EXPECT_EQ(run.program.state.right, 1u);
  }
}

TEST(RandomPractice, PutsTheQuestionThatEachTickDraws) {
  ScriptedRun run;
  // Ticks 9859 and 15134 draw 0 and 32767: questions 1 and 108; 1 draws 32422: question 47.
  run.platform.set_ticks({9859, 15134, 1, 1});
  run.platform.type("r");
  const QuestionNumber drawn[] = {1, 108, 47, 47};
  for (const QuestionNumber q : drawn) {
    run.platform.type(std::string(1, question_at(q).answer_letter) + " ");
  }
  // Answers a fifth question, again 47, with the wrong letter A, which leaves 5 answered, 4 right
  // and the run waiting at the feedback.
  run.platform.type("a");
  EXPECT_TRUE(run.start().waiting);
  std::size_t turn = 0;
  for (const Screen& screen : run.platform.shown) {
    // The fifth question waits on screen too, but drawn has four entries; the bound on turn keeps
    // drawn[turn] inside the array.
    if (waits_for_answer(screen) && turn < std::size(drawn)) {
      EXPECT_EQ(row_text(screen, 2), std::string(record_lines(question_at(drawn[turn]))[0]));
      ++turn;
    }
  }
  EXPECT_EQ(turn, std::size(drawn));
  EXPECT_EQ(run.program.state.drawn_question, 47);
  EXPECT_EQ(run.program.state.right, 4u);
  EXPECT_EQ(run.program.state.answered, 5u);
}

TEST(RandomPractice, QAtTheFirstFeedbackEndsWithOneAnswered) {
  ScriptedRun run;
  // X is ignored, A answers and Q ends the run. No ticks are set here, and the checks leave out
  // whether A was right, since that depends on the question drawn.
  run.platform.type("rxaq");
  const Outcome outcome = run.start();
  ASSERT_TRUE(outcome.ended);
  EXPECT_EQ(run.program.state.answered, 1u);
  EXPECT_EQ(row_text(run.last_shown(), 6).substr(24, 19), "You answered   1  q");
}

TEST(TypeAhead, KeysTypedBeforeTheTitleAreUsedInOrder) {
  ScriptedRun run;
  // S and E open Embryology, C is right, the space goes on, and E is wrong for the next question,
  // whose answer is B: 2 answered, 1 right.
  run.platform.type("sec e");
  EXPECT_TRUE(run.start().waiting);
  EXPECT_EQ(run.program.state.answered, 2u);
  EXPECT_EQ(run.program.state.right, 1u);
  EXPECT_EQ(row_text(run.last_shown(), 23).substr(5, 7), " Wrong.");
}

}  // namespace
}  // namespace neurodrill
