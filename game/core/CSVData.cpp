/*
 * Splits a column-first table into names and data cells, padded to one length, and looks cells up
 * by name or by index. The named lookup logs a miss and gives empty text, while the indexed one
 * throws.
 */
#include "game/core/CSVData.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log/Log.h"

namespace varnok::parsers {

namespace {
// Returned by reference on a failed lookup, so it has to outlive the call.
const std::string kEmpty;
}

CSVData::CSVData(std::string sheetName, const std::vector<std::vector<std::string>>& table)
    : sheetName_(std::move(sheetName)) {
  size_t rows = 0;
  for (const auto& column : table) rows = std::max(rows, column.size());
  // The longest column decides: columns of 4 and 2 entries give 3 data rows, and the second column
  // gets two empty cells. With no entries at all the count stays 0 instead of wrapping below zero.
  datasCount_ = rows > 0 ? static_cast<int>(rows - 1) : 0;
  for (const auto& column : table) {
    columns_.push_back(column.empty() ? std::string() : column.front());
    // Short columns are padded so every column has DatasCount rows.
    std::vector<std::string> cells(column.size() > 1 ? column.begin() + 1 : column.end(), column.end());
    cells.resize(static_cast<size_t>(datasCount_));
    data_.push_back(std::move(cells));
  }
}

const std::string& CSVData::operator()(std::string_view column, int row) const {
  // When two columns share a name, the first is read.
  const auto it = std::find(columns_.begin(), columns_.end(), column);
  if (it == columns_.end()) {
    engine::LogError("Not found column: sheetName = {}; column = {}; rowIndex = {}", sheetName_, column, row);
    return kEmpty;
  }
  if (row < 0 || row >= datasCount_) {
    engine::LogError("Index out of range: sheetName = {}; column = {}; rowIndex = {}", sheetName_, column, row);
    return kEmpty;
  }
  return data_[static_cast<size_t>(it - columns_.begin())][static_cast<size_t>(row)];
}

const std::string& CSVData::operator()(int column, int row) const {
  // A negative index becomes a huge size_t in the cast, so at() throws for it too.
  return data_.at(static_cast<size_t>(column)).at(static_cast<size_t>(row));
}

}  // namespace varnok::parsers
