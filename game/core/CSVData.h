#pragma once
// One sheet of a spreadsheet export: its column names (the first row) and its data rows
// as text cells, read by column name. A table of such sheets, and the configuration that
// names where each sheet is fetched from.
#include <string>
#include <string_view>
#include <vector>

namespace varnok::parsers {

class CSVData {
 public:
  // `table` is indexed column first, then row; row 0 holds the column names.
  CSVData(std::string sheetName, const std::vector<std::vector<std::string>>& table);

  const std::string& SheetName() const { return sheetName_; }
  const std::vector<std::string>& Columns() const { return columns_; }
  int DatasCount() const { return datasCount_; }

  // The cell of the named column in data row `row`. An unknown column or a row outside
  // the data logs what was asked for and gives the empty text.
  const std::string& operator()(std::string_view column, int row) const;
  // The cell at a column index and data row; both must lie inside the table
  // (std::out_of_range otherwise).
  const std::string& operator()(int column, int row) const;

 private:
  std::string sheetName_;
  std::vector<std::string> columns_;
  std::vector<std::vector<std::string>> data_;  // column, data row
  int datasCount_ = 0;
};

struct CSVTableData {
  std::vector<CSVData> Datas;
};

struct ParserData {
  std::string SheetName;
  std::string Url;
};

// Configuration: the sheets an importer fetches.
struct ParserConfig {
  std::vector<ParserData> Urls;
};

}  // namespace varnok::parsers
