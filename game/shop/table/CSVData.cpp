/*
 * Cuts comma-separated text into a rectangular grid and turns that grid into a table looked up by
 * names. SplitGrid measures the text before it allocates any cell strings, and the constructor
 * then turns the grid's line-first order into column-first data.
 */
#include "game/shop/table/CSVData.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace varnok::sheets {

namespace {

// Item returns a reference, so the empty answer needs storage that outlives the call.
const std::string kEmpty;

// A doubled quote becomes one, then carriage returns go: the order of the export's rules.
std::string CleanField(std::string_view field) {
  std::string unquoted;
  unquoted.reserve(field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    // Only pairs shrink, so enclosing quotes stay: "a""b" comes out as "a"b".
    unquoted += field[i];
    if (field[i] == '"' && i + 1 < field.size() && field[i + 1] == '"') ++i;
  }
  std::erase(unquoted, '\r');
  return unquoted;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  // The tail is added even when empty, so the result has at least one part, and a final line feed
  // yields one more, empty line.
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

Grid CSVData::SplitGrid(std::string_view text, size_t maxCells) {
  const std::vector<std::string_view> lines = Split(text, '\n');
  size_t width = 0;
  for (std::string_view line : lines) width = std::max(width, size_t(std::count(line.begin(), line.end(), ',')) + 1);
  // Dividing avoids an overflowing product, and Split's guarantee keeps the divisor above zero.
  // With 200000 cells and 3 lines the limit is 66666 fields.
  if (width > maxCells / lines.size()) {
    engine::LogError("Sheet refused: {} lines of {} fields is more than {} cells", lines.size(), width, maxCells);
    return {};
  }
  Grid grid(lines.size(), std::vector<std::string>(width));
  for (size_t y = 0; y < lines.size(); ++y) {
    const std::vector<std::string_view> fields = Split(lines[y], ',');
    for (size_t x = 0; x < fields.size(); ++x) grid[y][x] = CleanField(fields[x]);
  }
  return grid;
}

CSVData::CSVData(const Grid& grid) {
  if (grid.empty()) return;
  const size_t width = grid.front().size();
  if (width > 0) columns.assign(grid.front().begin() + 1, grid.front().end());
  data.assign(columns.size(), {});
  for (size_t y = 1; y < grid.size(); ++y) {
    const std::vector<std::string>& line = grid[y];
    rows.push_back(line.empty() ? std::string() : line.front());
    for (size_t x = 0; x < columns.size(); ++x) data[x].push_back(x + 1 < line.size() ? line[x + 1] : std::string());
  }
}

const std::string& CSVData::Item(std::string_view row, std::string_view column) const {
  const auto r = std::find(rows.begin(), rows.end(), row);
  const auto c = std::find(columns.begin(), columns.end(), column);
  if (r == rows.end() || c == columns.end()) {
    engine::LogError("Sheet: no cell at row \"{}\", column \"{}\"", row, column);
    return kEmpty;
  }
  return data[size_t(c - columns.begin())][size_t(r - rows.begin())];
}

}  // namespace varnok::sheets
