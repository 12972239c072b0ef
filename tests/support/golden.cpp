/*
 * Turns a screen into fixture text and compares a screen with a stored fixture cell by cell. A
 * fixture holds comment lines, a cursor line, the glyph rows and then the attribute rows. Writing
 * and comparing both use glyph and attribute_code, so a cell is compared in the form in which it
 * was written; split_cells cuts a stored row back into those forms.
 */
#include "golden.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "console/cp437.hpp"

namespace neurodrill::testing {
namespace {

struct AttributeLetter {
  Attribute attribute;
  char letter;
};

constexpr AttributeLetter attribute_letters[] = {
    {0x07, '.'}, {0x0E, 'y'}, {0x0F, 'w'}, {0x17, 'b'},
    {0x30, 'c'}, {0x3F, 'W'}, {0x4E, 'r'}, {0x70, 'g'},
};

constexpr std::string_view legend =
    "# attributes: . 07 grey on black, y 0E yellow on black, w 0F white on black,\n"
    "#   b 17 grey on blue, c 30 black on cyan, W 3F white on cyan, r 4E yellow on red,\n"
    "#   g 70 black on grey; any other attribute is two hex digits in braces\n";

// 0x0E gives y; a value outside the table, such as 0x1F, gives {1F}, so different attributes never
// share a code.
std::string attribute_code(Attribute attribute) {
  for (const auto& [known, letter] : attribute_letters) {
    if (known == attribute) {
      return std::string(1, letter);
    }
  }
  char hex[8];
  std::snprintf(hex, sizeof hex, "{%02X}", attribute);
  return hex;
}

std::string glyph(std::uint8_t code) {
  char bytes[4];
  return std::string(bytes, utf8_bytes(cp437_glyphs[code], bytes));
}

std::string fixture_path(std::string_view name) {
  return std::string(NEURODRILL_GOLDEN_DIR) + "/" + std::string(name) + ".txt";
}

// One fixture row split into its cells: UTF-8 glyphs, or attribute codes.
std::vector<std::string> split_cells(const std::string& line, bool attributes) {
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < line.size();) {
    std::size_t length = 1;
    if (attributes && line[i] == '{') {
      length = 4;
    } else if (!attributes) {
      const auto lead = static_cast<unsigned char>(line[i]);
      // The first byte of a UTF-8 sequence tells its length: 0xE2 lies from 0xE0 to 0xEF, so it
      // and the two bytes after it make one cell.
      length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
    cells.push_back(line.substr(i, length));
    i += length;
  }
  // Makes the row exactly screen_columns long, so that indexing by column stays in range. Blanks
  // cut from the end of a glyph row come back as spaces; a missing attribute becomes ?, which
  // matches no code and shows up as a difference.
  cells.resize(screen_columns, attributes ? "?" : " ");
  return cells;
}

}  // namespace

std::string grid_text(const Screen& screen, std::string_view description) {
  std::ostringstream out;
  out << "# " << description << "\n" << legend;
  out << "cursor " << int{screen.cursor.row} << " " << int{screen.cursor.column} << "\n";
  for (const auto& row : screen.cells) {
    for (const Cell& cell : row) {
      out << glyph(cell.character);
    }
    out << "\n";
  }
  for (const auto& row : screen.cells) {
    for (const Cell& cell : row) {
      out << attribute_code(cell.attribute);
    }
    out << "\n";
  }
  return out.str();
}

std::string golden_differences(const Screen& screen, std::string_view name,
                               std::string_view description) {
  const std::string path = fixture_path(name);
  // Being set is enough, even to an empty value; the result then counts as agreement.
  if (std::getenv("NEURODRILL_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path) << grid_text(screen, description);
    return {};
  }
  std::ifstream file(path);
  if (!file) {
    return "no fixture " + path + "\n";
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with("#")) {
      lines.push_back(line);
    }
  }
  // 1 + 2 * 25 makes 51 lines; the indexing below relies on it.
  if (lines.size() != 1 + 2 * screen_rows) {
    return "fixture " + path + " does not have a cursor line and 50 rows\n";
  }
  std::ostringstream differences;
  std::ostringstream expected_cursor;
  expected_cursor << "cursor " << int{screen.cursor.row} << " " << int{screen.cursor.column};
  if (lines[0] != expected_cursor.str()) {
    differences << "fixture has " << lines[0] << ", grid has " << expected_cursor.str() << "\n";
  }
  int reported = 0;
  for (int row = 0; row < screen_rows; ++row) {
    // Glyph row 3 is lines[4] and its attributes are lines[29].
    const auto glyphs = split_cells(lines[1 + row], false);
    const auto attributes = split_cells(lines[1 + screen_rows + row], true);
    for (int column = 0; column < screen_columns; ++column) {
      const Cell& cell = screen.cells[row][column];
      const std::string got_glyph = glyph(cell.character);
      const std::string got_attribute = attribute_code(cell.attribute);
      if (glyphs[column] != got_glyph || attributes[column] != got_attribute) {
        // Counts on past 40 without printing: 45 differences give 40 lines and a last one with the
        // total.
        if (++reported <= 40) {
          differences << "row " << row << ", column " << column << ": expected '" << glyphs[column]
                      << "' " << attributes[column] << ", got '" << got_glyph << "' "
                      << got_attribute << "\n";
        }
      }
    }
  }
  if (reported > 40) {
    differences << "... " << reported << " cells differ in all\n";
  }
  return differences.str();
}

}  // namespace neurodrill::testing
