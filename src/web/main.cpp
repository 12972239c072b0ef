#include "quiz/question_list.hpp"
#include "quiz/title_menu.hpp"
#include "web/study_web.hpp"
#include "web/web_platform.hpp"

// One instance of the module keeps the page's study history; every other runs the quiz, from
// the title or over the questions that the page asks for.
int main() {
  if (neurodrill::page_keeps_study()) {
    neurodrill::keep_study();
  }
  neurodrill::WebPlatform platform;
  neurodrill::Program program(platform, &platform);
  const neurodrill::AskedRun asked = neurodrill::asked_run();
  if (asked.questions.count > 0) {
    neurodrill::run_question_list(program, asked.questions.view(), asked.kind);
  }
  neurodrill::run_quiz(program);
}
