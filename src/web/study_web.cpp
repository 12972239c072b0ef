#include "web/study_web.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>

#include "web/study_page.hpp"
#include "web/web_platform.hpp"

EM_JS(int, page_wants_study_kept, (), { return Module.keepsStudy ? 1 : 0; });

EM_JS(void, page_attach_study,
      (void* study, void* answers, int answer_capacity, char* text, int text_capacity,
       int rows_per_text, double* day_starts),
      {
        Module.attachStudy(study, answers, answer_capacity, text, text_capacity, rows_per_text,
                           day_starts);
      });

// The page writes the questions and returns their count, and writes the kind's number.
EM_JS(int, page_asked_questions, (std::int16_t * questions, int capacity, int* kind),
      { return Module.askedRun ? Module.askedRun(questions, capacity, kind) : 0; });

namespace neurodrill {

bool page_keeps_study() {
  return page_wants_study_kept() != 0;
}

void keep_study() {
  WebStudy study;
  page_attach_study(&study, study.answers.data(), static_cast<int>(study.answers.size()),
                    study.text.data(), static_cast<int>(study.text.size()),
                    static_cast<int>(WebStudy::rows_per_text), study.day_starts.data());
  for (;;) {
    wait_for_page();
  }
}

AskedRun asked_run() {
  AskedRun asked;
  int kind = 0;
  const int count = page_asked_questions(asked.questions.items.data(),
                                         static_cast<int>(asked.questions.items.size()), &kind);
  asked.questions.count = static_cast<std::size_t>(
      std::clamp(count, 0, static_cast<int>(asked.questions.items.size())));
  asked.kind = static_cast<RunKind>(kind);
  return asked;
}

}  // namespace neurodrill

using neurodrill::WebStudy;

extern "C" void web_study_remember(WebStudy* study, int count) {
  neurodrill::remember_page_answers(*study, static_cast<std::size_t>(std::max(count, 0)));
}

extern "C" void web_study_forget(WebStudy* study) {
  study->memory = {};
}

extern "C" const char* web_study_state(WebStudy* study, double now, double day_start) {
  neurodrill::LocalDayStarts starts{};
  for (std::size_t day = 0; day < starts.size(); ++day) {
    starts[day] = static_cast<neurodrill::Millis>(study->day_starts[day]);
  }
  neurodrill::write_study_state(study->json, study->memory, static_cast<neurodrill::Millis>(now),
                                static_cast<neurodrill::Millis>(day_start), starts,
                                study->schedule);
  return study->json.c_str();
}

extern "C" const char* web_study_import(WebStudy* study, int length, int first, int last) {
  neurodrill::import_piece(*study, static_cast<std::size_t>(std::max(length, 0)), first != 0,
                           last != 0);
  return study->json.c_str();
}

extern "C" int web_study_csv(WebStudy* study, int count, int header) {
  return static_cast<int>(
      neurodrill::export_rows(*study, static_cast<std::size_t>(std::max(count, 0)), header != 0));
}
