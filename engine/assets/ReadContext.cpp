/*
 * Tracks where in a JSON file reading stands and gathers the errors met there. Push and Pop treat
 * the pointer text as a stack, so they must be paired, and an error copies the pointer as it is
 * when raised. References go to the asset database, while queued fix-ups wait for RunDeferred.
 */
#include "engine/assets/ReadContext.h"

#include <fmt/format.h>

#include "engine/assets/AssetDatabase.h"

namespace engine {

namespace {

constexpr size_t kMaxQuote = 60;

void AppendEscaped(std::string& pointer, std::string_view key) {
  pointer += '/';
  for (char c : key) {
    // Escaping keeps a key as one segment: "a/b" becomes /a~1b, not two levels.
    if (c == '~') pointer += "~0";
    else if (c == '/') pointer += "~1";
    else pointer += c;
  }
}

}  // namespace

std::string DescribeJson(const Json& value) {
  switch (value.type()) {
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::discarded: return "nothing";
    default: break;
  }
  std::string text = value.dump();
  if (text.size() > kMaxQuote) text = text.substr(0, kMaxQuote) + "...";
  return text;
}

ReadContext::ReadContext(std::string file, AssetDatabase* database)
    : file_(std::move(file)), database_(database) {}

void ReadContext::Error(std::string expected, std::string found) {
  errors_.push_back({file_, pointer_, std::move(expected), std::move(found)});
}

void ReadContext::ErrorAt(std::string_view relativePointer, std::string expected, std::string found) {
  errors_.push_back({file_, pointer_ + std::string(relativePointer), std::move(expected), std::move(found)});
}

std::vector<AssetError> ReadContext::TakeErrors() {
  std::vector<AssetError> taken = std::move(errors_);
  errors_.clear();
  return taken;
}

void ReadContext::Push(std::string_view key) {
  // Remembers the length before appending: at "/levels" it stores 7, index 2 gives "/levels/2",
  // and Pop cuts back to 7 without parsing escapes.
  pointerLengths_.push_back(pointer_.size());
  AppendEscaped(pointer_, key);
}

void ReadContext::Push(size_t index) {
  pointerLengths_.push_back(pointer_.size());
  pointer_ += '/';
  pointer_ += std::to_string(index);
}

void ReadContext::Pop() {
  if (pointerLengths_.empty()) return;
  pointer_.resize(pointerLengths_.back());
  pointerLengths_.pop_back();
}

ResolvedAsset ReadContext::ResolveRef(std::string_view path) {
  if (database_ == nullptr) {
    Error("a reference resolved through an asset database (none is loading)", fmt::format("\"{}\"", path));
    return {};
  }
  return database_->Resolve(path, *this);
}

void ReadContext::RunDeferred() {
  // Index loop: a fix-up may queue further fix-ups.
  for (size_t i = 0; i < deferred_.size(); ++i) {
    // Moved out before the call, because a fix-up that queues another can make deferred_
    // reallocate while it is still running.
    std::function<void()> fixUp = std::move(deferred_[i]);
    fixUp();
  }
  deferred_.clear();
}

std::optional<std::string> WriteContext::AssetPathOf(const void* object) const {
  // Without a path the shared-object codecs write the object inline instead of as a "$ref".
  if (database_ == nullptr || object == nullptr) return std::nullopt;
  return database_->PathOf(object);
}

}  // namespace engine
