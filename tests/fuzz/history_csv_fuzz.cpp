// Any bytes as a history file: the reader never reads outside the text, the whole-file check
// names the same first fault and line as reading row by row, line numbers only grow, and every
// row read is a valid answer that is written and read back as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bank/catalogue.hpp"
#include "study/csv.hpp"

namespace {

using namespace neurodrill;

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

void require_valid(const Answer& answer) {
  require(answer.question >= 1 && answer.question <= bank_size);
  require(answer.chosen >= 'A' && answer.chosen <= 'E');
  require(answer.right == question_at(answer.question).answer_letter);
  require(answer.kind >= RunKind::random && answer.kind <= RunKind::imported);
}

void require_written_back(const Answer& answer) {
  std::string text(history_csv_header);
  text += format_history_row(answer).view();
  HistoryReader reader = open_history(text);
  Answer again;
  require(read_history_row(reader, again));
  require(again.answered_at == answer.answered_at && again.question == answer.question &&
          again.chosen == answer.chosen && again.right == answer.right &&
          again.kind == answer.kind && again.took_ms == answer.took_ms);
  require(!read_history_row(reader, again) && reader.fault == CsvFault::none);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly the input's size, so that a read past its end is caught.
  const std::vector<char> bytes(data, data + size);
  const std::string_view text(bytes.data(), bytes.size());
  HistoryReader reader = open_history(text);
  Answer answer;
  std::size_t last_line = reader.line;
  while (read_history_row(reader, answer)) {
    require(reader.line > last_line);
    last_line = reader.line;
    require_valid(answer);
    require_written_back(answer);
  }
  require(reader.offset <= text.size());
  const CsvProblem problem = check_history(text);
  require(problem.fault == reader.fault);
  require(problem.fault == CsvFault::none || problem.line == reader.line);
  return 0;
}
