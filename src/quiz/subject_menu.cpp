#include "quiz/subject_menu.hpp"

#include "quiz/feedback.hpp"
#include "quiz/question_screen.hpp"
#include "quiz/summary.hpp"

namespace neurodrill {
namespace {

// Built at compile time from the table that draw_subject_menu prints, so labels and positions
// agree with the screen.
constexpr std::array<MenuChoice, subject_table.size()> subject_choices = [] {
  std::array<MenuChoice, subject_table.size()> choices{};
  for (std::size_t i = 0; i < subject_table.size(); ++i) {
    const SubjectEntry& entry = subject_table[i];
    choices[i] = {entry.letter, entry.name, static_cast<std::uint8_t>(entry.menu_row),
                  static_cast<std::uint8_t>(entry.menu_column), 1};
  }
  return choices;
}();

}  // namespace

void draw_subject_menu(Program& program) {
  Console& console = program.console;
  menu_panel(program.panel);
  draw_panel(console, program.panel);
  set_colour(console, 15, 0);
  locate(console, 15, 6);
  print_text(console, "TYPE FIRST LETTER OF SUBJECT");
  new_line(console);
  set_colour(console, 7, 0);
  for (const SubjectEntry& entry : subject_table) {
    locate(console, entry.menu_row, entry.menu_column);
    print_text(console, entry.name);
    new_line(console);
  }
  set_colour(console, 15, 0);
  // The second pass prints only the first letters again, brighter, over the names already there.
  for (const SubjectEntry& entry : subject_table) {
    locate(console, entry.menu_row, entry.menu_column);
    print_text(console, std::string_view(&entry.letter, 1));
    new_line(console);
  }
}

void run_subject_menu(Program& program) {
  for (;;) {
    draw_subject_menu(program);
    program.meaning = ScreenMeaning{};
    program.meaning.kind = ScreenKind::subject_menu;
    program.meaning.choices = subject_choices;
    tell_meaning(program);
    const Text key = to_upper(wait_key(program.console).key_string);
    // Clearing before the lookup gives the first question a blank screen with the cursor at its
    // origin.
    clear_to_question_origin(program.console, program.state.question_row,
                             program.state.question_column);
    if (const SubjectEntry* entry = find_subject(key)) {
      run_subject(program, *entry);
    }
  }
}

void run_subject(Program& program, const SubjectEntry& entry) {
  program.teaching.run = RunKind::subject;
  for (QuestionNumber q = entry.first_question; q <= entry.last_question; ++q) {
    program.teaching.question = q;
    present_question(program.console, program.state.expected_answer, question_at(q));
    answer_step(program);
  }
  finish_run(program);
}

}  // namespace neurodrill
