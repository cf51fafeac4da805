#pragma once
// A downloaded sheet: the names of its columns (its first line, less the corner cell), the
// names of its rows (the first cell of every later line) and the cells between, read by
// row and column name. The text comes from the network, so the grid it is cut into is
// capped; a sheet past the cap is refused whole rather than read in part. This is the
// sheet importer's table; the configuration parsers keep their own (game/core/CSVData.h).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varnok::sheets {

// Cells indexed by line, then by field.
using Grid = std::vector<std::vector<std::string>>;

class CSVData {
 public:
  // The most cells a sheet may be cut into.
  static constexpr size_t kMaxCells = 200'000;

  // Lines at line feeds and fields at commas, quotes or not; the grid is as wide as the
  // longest line and as tall as the number of lines, shorter lines padded with empty
  // cells; in every field a doubled quote becomes one and carriage returns go. A text that
  // would give more than `maxCells` cells gives an empty grid (logged).
  static Grid SplitGrid(std::string_view text, size_t maxCells = kMaxCells);

  CSVData() = default;
  explicit CSVData(const Grid& grid);

  std::vector<std::string> columns;
  std::vector<std::string> rows;
  // Indexed by column, then by row.
  std::vector<std::vector<std::string>> data;

  // The cell at the first row and the first column of those names; an unknown name reads
  // as the empty text, logged.
  const std::string& Item(std::string_view row, std::string_view column) const;
};

}  // namespace varnok::sheets
