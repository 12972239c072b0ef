#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "bank/question.hpp"

namespace neurodrill {

// The 1-based place of a record in the bank.
using QuestionNumber = std::int16_t;

inline constexpr QuestionNumber bank_size = 142;

struct SubjectEntry {
  char letter;
  std::string_view name;
  std::int16_t menu_row;
  std::int16_t menu_column;
  QuestionNumber first_question;
  QuestionNumber last_question;
};

// Menu order: the left column top to bottom, then the right column.
inline constexpr std::array<SubjectEntry, 14> subject_table{{
    {'I', "Introduction", 16, 4, 1, 12},
    {'E', "Embryology", 17, 4, 13, 20},
    {'S', "Spinal cord", 18, 4, 21, 32},
    {'B', "Brain stem", 19, 4, 33, 46},
    {'D', "Diencephalon", 20, 4, 47, 56},
    {'F', "Forebrain", 21, 4, 57, 66},
    {'O', "Olfaction", 22, 4, 67, 74},
    {'A', "Auditory & Vestibular", 16, 20, 75, 82},
    {'N', "Neurology of vision", 17, 20, 83, 92},
    {'G', "General somatic senses", 18, 20, 93, 106},
    {'M', "Motor pathways", 19, 20, 107, 116},
    {'T', "The cranial nerves", 20, 20, 117, 126},
    {'V', "Veins & arteries of CNS", 21, 20, 127, 134},
    {'C', "Cells of nervous system", 22, 20, 135, 142},
}};

extern const std::array<QuestionRecord, bank_size> question_bank;

// number runs from 1 to bank_size; callers never pass anything else.
const QuestionRecord& question_at(QuestionNumber number);

// The subject that holds the question; number runs from 1 to bank_size.
const SubjectEntry& subject_of(QuestionNumber number);

// The subject whose letter equals the whole key text, or nullptr.
const SubjectEntry* find_subject(std::string_view key);

}  // namespace neurodrill
