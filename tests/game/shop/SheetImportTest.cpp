// The sheet importer: a comma-separated answer cut into a grid exactly as the export's rules
// say (no quoting, ragged lines padded, doubled quotes and carriage returns undone), read by
// row and column name, fetched from a server on the loopback address that the test starts;
// an error status, a server that keeps quiet past the timeout and a body past the cap each
// log "Error: " and hand nothing over.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequests.h"
#include "game/shop/table/CSVData.h"
#include "game/shop/table/GoogleTable.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LocalHttpServer.h"

namespace varnok::test {
namespace {

using sheets::CSVData;
using sheets::Grid;

TEST(SheetGrid, SplitsAtEveryLineFeedAndCommaAndUndoesOnlyDoubledQuotesAndCarriageReturns) {
  struct Case {
    const char* text;
    Grid grid;
  };
  const Case cases[] = {
      {"a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
      {"a\n1,2,3", {{"a", "", ""}, {"1", "2", "3"}}},  // as wide as the longest line
      {"k,\"x,y\"", {{"k", "\"x", "y\""}}},             // quotes protect nothing
      {"say \"\"hi\"\"\"", {{"say \"hi\"\""}}},
      {"a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}, {"", ""}}},
      {"", {{""}}},
  };
  for (const Case& c : cases) EXPECT_EQ(CSVData::SplitGrid(c.text), c.grid) << c.text;
}

TEST(SheetGrid, ASheetPastTheCellCapIsRefusedWhole) {
  engine::LogCapture log;
  EXPECT_EQ(CSVData::SplitGrid("a,b,c\n1,2,3", 6).size(), 2u);
  EXPECT_TRUE(CSVData::SplitGrid("a,b,c\n1,2,3\n4", 6).empty());
  EXPECT_TRUE(log.Contains("Sheet refused"));
  // A refused sheet has no rows or columns to read.
  const CSVData empty{Grid{}};
  EXPECT_TRUE(empty.columns.empty());
  EXPECT_TRUE(empty.rows.empty());
}

TEST(SheetData, ColumnsComeFromTheFirstLineAndRowsFromTheFirstCellsFirstMatchWinning) {
  engine::LogCapture log;
  const CSVData data(CSVData::SplitGrid("id,price,count\ngems,10,1\nkeys,5\ngems,99,9"));
  EXPECT_EQ(data.columns, (std::vector<std::string>{"price", "count"}));
  EXPECT_EQ(data.rows, (std::vector<std::string>{"gems", "keys", "gems"}));
  EXPECT_EQ(data.Item("gems", "price"), "10");
  EXPECT_EQ(data.Item("keys", "count"), "");  // past the end of its line
  EXPECT_EQ(data.Item("keys", "weight"), "");
  EXPECT_TRUE(log.Contains("no cell at row \"keys\", column \"weight\""));
  // An empty answer: one empty line, so no column and no row.
  const CSVData none(CSVData::SplitGrid(""));
  EXPECT_TRUE(none.columns.empty());
  EXPECT_TRUE(none.rows.empty());
}

class RecordingTable : public GoogleTable {
 public:
  void ProcessData(const sheets::CSVData& data) override { received = data; }
  std::optional<sheets::CSVData> received;
};

class SheetImportTest : public EngineFixture {
 protected:
  RecordingTable& Table(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Create("Table");
    auto* table = object->AddComponent<RecordingTable>();
    table->url = server.Url(path);
    return *table;
  }
  // Frames spaced by short real pauses while the request runs on its thread.
  bool StepWhileLoading(const RecordingTable& table) {
    for (int i = 0; i < 2000 && table.IsLoading(); ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !table.IsLoading();
  }

  LocalHttpServer server;
  engine::LogCapture log;
};

TEST_F(SheetImportTest, ASheetFromTheServerReachesProcessData) {
  ASSERT_TRUE(server.listening());
  server.Serve("/meta.csv", "id,meta,hard\r\nstage1,100,5\r\nstage2,250,10");
  RecordingTable& table = Table("/meta.csv");
  table.GetData();
  EXPECT_FALSE(table.received);
  ASSERT_TRUE(StepWhileLoading(table));
  ASSERT_TRUE(table.received);
  EXPECT_EQ(table.received->columns, (std::vector<std::string>{"meta", "hard"}));
  EXPECT_EQ(table.received->Item("stage2", "meta"), "250");
  EXPECT_FALSE(log.Contains("Error: "));
}

TEST_F(SheetImportTest, AFailedRequestLogsItsErrorAndHandsNothingOver) {
  ASSERT_TRUE(server.listening());
  server.Serve("/broken.csv", "oops", 500);
  server.Serve("/huge.csv", std::string(GoogleTable::kMaxBytes + 1, ','));
  server.Hold("/quiet.csv");
  for (const char* path : {"/broken.csv", "/huge.csv", "/quiet.csv"}) {
    log.Clear();
    RecordingTable& table = Table(path);
    table.timeoutSeconds = 0.3f;
    table.GetData();
    ASSERT_TRUE(StepWhileLoading(table)) << path;
    EXPECT_FALSE(table.received) << path;
    EXPECT_TRUE(log.Contains("Error: ")) << path;
  }
}

TEST_F(SheetImportTest, ATableDestroyedBeforeTheAnswerIsLeftAlone) {
  ASSERT_TRUE(server.listening());
  server.Serve("/late.csv", "a,b\n1,2");
  server.Hold("/late.csv");
  RecordingTable& table = Table("/late.csv");
  table.GetData();
  engine::DestroyImmediate(table.gameObject());
  // Its request is dropped at once; the engine joins the worker when it goes.
  EXPECT_EQ(eng->Service<engine::WebRequests>().Pending(), 0u);
  server.Release();
  Step(3);
}

}  // namespace
}  // namespace varnok::test
