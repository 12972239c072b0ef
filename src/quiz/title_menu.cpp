/*
 * Runs the program from start-up to the mode the user picks. run_quiz prepares the state, and
 * show_title_menu paints the title screen and waits until a key matches one of the QuizMode
 * strings. That string, kept in state.mode, decides what runs next.
 */
#include "quiz/title_menu.hpp"

#include "console/cp437.hpp"
#include "quiz/random_practice.hpp"
#include "quiz/subject_menu.hpp"

namespace neurodrill {
namespace {

using namespace cp437_literals;

// The program's name carved out of a plate with rounded ends, over its shadow.
// clang-format off
constexpr std::string_view banner[] = {
    " █████████████████████████████████████████████████████████████████████"_cp437,
    "█  ██  █      █  ██  █     ███    ██     ██     ██      █  █████  █████"_cp437,
    "█   █  █    ███  ██  █  ██  █  ██  █  ██  █  ██  ███  ███  █████  █████"_cp437,
    "█  █   █  █████  ██  █     ██  ██  █  ██  █     ████  ███  █████  █████"_cp437,
    "█  ██  █      ██    ██  ██  ██    ██     ██  ██  █      █      █      █"_cp437,
    " █████████████████████████████████████████████████████████████████████"_cp437,
    "  █████████████████████████████████████████████████████████████████████"_cp437,
};
// clang-format on

constexpr std::string_view title_line = "                    NEUROANATOMY DRILL AND PRACTICE";
constexpr std::string_view credit_line = "by the NEURODRILL team";

struct MenuLine {
  int row;
  int column;
  std::string_view text;
};

// The lines form three groups, and title_choices repeats the first row, column and height of each:
// R fills rows 17 to 19, so 3 rows, and S fills 21 and 22, so 2. Moving a line here means changing
// that table too.
constexpr MenuLine menu_lines[] = {
    {15, 5, "Type  Q  to quit now."}, {17, 5, "Type  R  for a random"}, {18, 14, "selection"},
    {19, 14, "of questions."},        {21, 5, "Type  S  for list of"},  {22, 14, "subjects."},
};

void draw_title_screen(Program& program) {
  Console& console = program.console;
  set_colour(console, 0, 3);
  // Printing a blank in each cell gives the whole screen background colour 3.
  for (int row = 0; row < screen_rows; ++row) {
    for (int column = 0; column < screen_columns; ++column) {
      locate(console, row, column);
      print_text(console, " ");
    }
  }
  // The seven banner lines take rows 3 to 9, and the bound must match the length of banner.
  for (int k = 0; k < 7; ++k) {
    locate(console, 3 + k, 4);
    print_text(console, banner[k]);
    new_line(console);
  }
  // The empty line leaves a gap between the banner and the title.
  print_text(console, "");
  new_line(console);
  print_text(console, title_line);
  new_line(console);
  locate(console, 18, 55);
  // The macro must be a string literal, as it is joined to the text at compile time.
  print_text(console, "Version " NEURODRILL_VERSION);
  new_line(console);
  locate(console, 19, 55);
  print_text(console, credit_line);
  new_line(console);
  // The panel is drawn in the current colour, so this has to come before draw_panel.
  set_colour(console, 14, 0);
  menu_panel(program.panel);
  draw_panel(console, program.panel);
  set_colour(console, 15, 0);
  for (const MenuLine& line : menu_lines) {
    locate(console, line.row, line.column);
    print_text(console, line.text);
    new_line(console);
  }
}

// The menu's three keys, where their lines stand.
constexpr MenuChoice title_choices[] = {
    {'Q', "Quit now", 15, 5, 1},
    {'R', "A random selection of questions", 17, 5, 3},
    {'S', "The list of subjects", 21, 5, 2},
};

}  // namespace

void show_title_menu(Program& program) {
  draw_title_screen(program);
  program.meaning = ScreenMeaning{};
  program.meaning.kind = ScreenKind::title;
  program.meaning.choices = title_choices;
  tell_meaning(program);
  // Other keys are ignored: the loop waits again without redrawing or telling the sink a second
  // time.
  for (;;) {
    const Text key = to_upper(wait_key(program.console).key_string);
    // The key was made upper case, so r and R both match.
    for (const std::string_view mode : {QuizMode::Quit, QuizMode::Random, QuizMode::Subjects}) {
      if (key == Text(mode)) {
        program.state.mode = mode;
        return;
      }
    }
  }
}

void run_quiz(Program& program) {
  start_up(program);
  show_title_menu(program);
  const Text& mode = program.state.mode;
  if (mode == Text(QuizMode::Random)) {
    run_random_practice(program);
  }
  if (mode == Text(QuizMode::Subjects)) {
    run_subject_menu(program);
  }
  // Only Q gets here, because the two calls above do not return. The title screen stays on display
  // and no summary is shown, as nothing has been answered.
  end_program(program);
}

}  // namespace neurodrill
