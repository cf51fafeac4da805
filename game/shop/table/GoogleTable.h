#pragma once
// A sheet fetched from a configured address and handed to a subclass: GetData asks for the
// text with an HTTP GET off the main thread, cuts the answer into a CSVData on the main
// thread and calls ProcessData with it; a failed request logs "Error: " and what went wrong
// and hands nothing over. Nothing in the game starts an import. The address is
// configuration and reaches nothing but the web request: the answer only ever becomes cells.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/shop/table/CSVData.h"

namespace varnok {

class GoogleTable : public engine::Component {
 public:
  static constexpr size_t kMaxBytes = 2 * 1024 * 1024;  // a longer answer is refused

  std::string url;
  float timeoutSeconds = 15;  // for the whole answer

  void GetData();
  // Whether an answer is still awaited.
  bool IsLoading() const { return request_ != 0; }

  virtual void ProcessData(const sheets::CSVData& data) = 0;

 protected:
  void OnDestroy() override;

 private:
  uint64_t request_ = 0;
};

// The crystal table's sheet; what it would change is not read from it.
class Shop_Table_MetaForHard : public GoogleTable {
 public:
  void ProcessData(const sheets::CSVData&) override {}
};

}  // namespace varnok
