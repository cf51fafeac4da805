#include <gtest/gtest.h>

#include "engine/log/Log.h"

// Tests print only warnings and errors; a test that cares about a message installs a LogCapture.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::SetConsoleLogLevel(engine::LogLevel::Warning);
  return RUN_ALL_TESTS();
}
