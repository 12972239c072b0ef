/*
 * Joins the subject blocks into one constant array at compile time and looks up questions by
 * number and subjects by menu letter. A question's number is its place in that array, counted from
 * 1. The order and sizes of the blocks must therefore agree with the ranges in subject_table.
 */
#include "bank/catalogue.hpp"

#include <algorithm>

#include "bank/subjects/auditory_vestibular.hpp"
#include "bank/subjects/brain_stem.hpp"
#include "bank/subjects/cells.hpp"
#include "bank/subjects/cranial_nerves.hpp"
#include "bank/subjects/diencephalon.hpp"
#include "bank/subjects/embryology.hpp"
#include "bank/subjects/forebrain.hpp"
#include "bank/subjects/introduction.hpp"
#include "bank/subjects/motor_pathways.hpp"
#include "bank/subjects/olfaction.hpp"
#include "bank/subjects/somatic_senses.hpp"
#include "bank/subjects/spinal_cord.hpp"
#include "bank/subjects/vessels.hpp"
#include "bank/subjects/vision.hpp"

namespace neurodrill {
namespace {

// The result's length is the sum of the block sizes, so a total other than bank_size does not
// compile.
template <std::size_t... Sizes>
consteval std::array<QuestionRecord, (Sizes + ...)> join(
    const QuestionRecord (&... blocks)[Sizes]) {
  std::array<QuestionRecord, (Sizes + ...)> bank{};
  // The fold runs left to right, each copy starting where the last ended.
  auto out = bank.begin();
  ((out = std::copy(std::begin(blocks), std::end(blocks), out)), ...);
  return bank;
}

}  // namespace

// The subjects in menu order, so that each subject's block holds its range of numbers.
constexpr std::array<QuestionRecord, bank_size> question_bank =
    join(subjects::introduction, subjects::embryology, subjects::spinal_cord, subjects::brain_stem,
         subjects::diencephalon, subjects::forebrain, subjects::olfaction,
         subjects::auditory_vestibular, subjects::vision, subjects::somatic_senses,
         subjects::motor_pathways, subjects::cranial_nerves, subjects::vessels, subjects::cells);

const QuestionRecord& question_at(QuestionNumber number) {
  return question_bank[number - 1];
}

// Relies on ascending ranges: 20 passes Introduction, which ends at 12, and stops at Embryology.
const SubjectEntry& subject_of(QuestionNumber number) {
  for (const SubjectEntry& entry : subject_table) {
    if (number <= entry.last_question) {
      return entry;
    }
  }
  return subject_table.back();
}

// Case matters: "E" matches, "e" does not.
const SubjectEntry* find_subject(std::string_view key) {
  for (const SubjectEntry& entry : subject_table) {
    if (key.size() == 1 && key[0] == entry.letter) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace neurodrill
