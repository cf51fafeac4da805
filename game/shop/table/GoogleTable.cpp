/*
 * Fetches a sheet's text and passes it on as a table, with request_ as the only state: zero means
 * idle, anything else names the request to cancel. The callback holds a Ref, not a bare pointer,
 * because the component may be gone when the answer arrives.
 */
#include "game/shop/table/GoogleTable.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/net/WebRequests.h"

namespace varnok {

void GoogleTable::GetData() {
  engine::Engine* current = engine::Engine::Current();
  if (current == nullptr) return;
  engine::WebRequests& requests = current->Service<engine::WebRequests>();
  // A new import replaces one still on its way.
  if (request_ != 0) requests.Cancel(request_);
  engine::WebRequestLimits limits;
  limits.maxBytes = kMaxBytes;
  // Clamped in seconds, then converted: 15 becomes 15000 ms, while zero or a negative setting
  // becomes 50 ms.
  limits.timeoutMs = static_cast<int>(std::clamp(timeoutSeconds, 0.05f, 600.0f) * 1000);
  const engine::Ref<GoogleTable> self(this);
  // A fresh request carries no cookies of an earlier one.
  request_ = requests.Fetch(url, [self](const engine::WebResponse& response) {
    GoogleTable* table = self.get();
    if (table == nullptr) return;
    table->request_ = 0;
    if (!response.ok) {
      engine::LogError("Error: {}", response.error);
      return;
    }
    table->ProcessData(sheets::CSVData(sheets::CSVData::SplitGrid(response.text)));
  }, limits);
}

void GoogleTable::OnDestroy() {
  if (request_ == 0) return;
  if (engine::Engine* current = engine::Engine::Current())
    if (auto* requests = current->FindService<engine::WebRequests>()) requests->Cancel(request_);
  request_ = 0;
}

}  // namespace varnok
