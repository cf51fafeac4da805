#pragma once
// State carried through one read of configuration JSON: the file being read, the JSON
// pointer of the value under the cursor, the errors found so far, the asset database that
// answers {"$ref": ...}, and fix-ups deferred until the whole top-level read is done (the
// template system uses them for references between objects of one template).
// WriteContext is the mirror for writing; CheckContext is what cross-field checks see.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/Json.h"

namespace engine {

class AssetDatabase;
class TypeInfo;

// What a {"$ref": path} named. Empty (`object` null) when the reference could not be
// resolved; the reason is already reported. Raw assets have no TypeInfo and `isRaw` set.
struct ResolvedAsset {
  const TypeInfo* type = nullptr;
  std::shared_ptr<void> object;
  bool isRaw = false;
  std::string rawType;  // the $type of a raw asset
};

// A short quote of a JSON value for error messages: strings quoted, numbers and literals as
// written, containers by kind ("an object", "an array").
std::string DescribeJson(const Json& value);

class ReadContext {
 public:
  explicit ReadContext(std::string file = {}, AssetDatabase* database = nullptr);
  ReadContext(const ReadContext&) = delete;
  ReadContext& operator=(const ReadContext&) = delete;

  const std::string& File() const { return file_; }
  AssetDatabase* Database() const { return database_; }

  // Reports a problem at the value under the cursor. `expected` and `found` are phrases:
  // Error("a number", "\"abc\"") reads "expected a number, found "abc"".
  void Error(std::string expected, std::string found);
  // The same at a pointer relative to the cursor ("/damage", or "" for the cursor itself).
  void ErrorAt(std::string_view relativePointer, std::string expected, std::string found);
  const std::vector<AssetError>& Errors() const { return errors_; }
  std::vector<AssetError> TakeErrors();
  size_t ErrorCount() const { return errors_.size(); }
  bool Ok() const { return errors_.empty(); }

  // The cursor. Keys are escaped as JSON pointers require (~0, ~1).
  void Push(std::string_view key);
  void Push(size_t index);
  void Pop();
  const std::string& Pointer() const { return pointer_; }

  // Resolves {"$ref": path} through the database; reports a missing database, a dangling
  // path or a reference cycle at the cursor and returns an empty result.
  ResolvedAsset ResolveRef(std::string_view path);

  // Queues work that needs the whole read to be finished (for example pointing a field at
  // an object that appears later in the same template). Whoever owns the context runs
  // them: the asset database after each asset, the template system after each template.
  void Defer(std::function<void()> fixUp) { deferred_.push_back(std::move(fixUp)); }
  // Runs the queued fix-ups in order, including any queued while running, then clears them.
  void RunDeferred();
  size_t DeferredCount() const { return deferred_.size(); }

 private:
  std::string file_;
  AssetDatabase* database_ = nullptr;
  std::string pointer_;
  std::vector<size_t> pointerLengths_;
  std::vector<AssetError> errors_;
  std::vector<std::function<void()>> deferred_;
};

// Keeps the cursor balanced across early returns.
class PointerScope {
 public:
  PointerScope(ReadContext& ctx, std::string_view key) : ctx_(ctx) { ctx_.Push(key); }
  PointerScope(ReadContext& ctx, size_t index) : ctx_(ctx) { ctx_.Push(index); }
  ~PointerScope() { ctx_.Pop(); }
  PointerScope(const PointerScope&) = delete;
  PointerScope& operator=(const PointerScope&) = delete;

 private:
  ReadContext& ctx_;
};

// Handed to a type's cross-field checks; errors are placed relative to the checked object.
class CheckContext {
 public:
  explicit CheckContext(ReadContext& ctx) : ctx_(ctx) {}
  // Error("/maxCount", "a number >= minCount", "3") → ".../maxCount: expected ..., found 3".
  void Error(std::string_view relativePointer, std::string expected, std::string found = {}) {
    ctx_.ErrorAt(relativePointer, std::move(expected), std::move(found));
  }
  ReadContext& Context() { return ctx_; }

 private:
  ReadContext& ctx_;
};

// Writing needs the database only to turn shared objects that are assets back into
// {"$ref": path}; without one every object is written inline.
class WriteContext {
 public:
  explicit WriteContext(const AssetDatabase* database = nullptr) : database_(database) {}
  const AssetDatabase* Database() const { return database_; }
  // The asset path of the object at this address (the address of its most-derived type).
  std::optional<std::string> AssetPathOf(const void* object) const;

 private:
  const AssetDatabase* database_ = nullptr;
};

}  // namespace engine
