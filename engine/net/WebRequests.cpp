/*
 * Runs each HTTP GET as a blocking curl transfer on its own thread and delivers the result on the
 * main thread. Fetch lists a Request and starts Run, which fills in the response and sets
 * `finished` last; AfterUpdate takes finished requests out, joins their threads and runs their
 * callbacks. The two sides signal through two atomic flags: `cancelled` goes from the main thread
 * to the worker, `finished` the other way.
 */
#include "engine/net/WebRequests.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/log/Log.h"

namespace engine {

namespace {

// What the curl callbacks share during one transfer. It lives on Run's stack, which is enough
// because curl calls them only while curl_easy_perform is running.
struct Transfer {
  std::string body;
  size_t maxBytes = 0;
  bool tooLarge = false;
  const std::atomic<bool>* cancelled = nullptr;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // Checked before appending, so the body never grows past maxBytes: with a limit of 10 and 8
  // bytes held, a chunk of 2 is taken and a chunk of 3 ends the transfer.
  if (transfer.body.size() + bytes > transfer.maxBytes) {
    transfer.tooLarge = true;
    return 0;  // anything but `bytes` makes curl stop with a write error
  }
  transfer.body.append(data, bytes);
  return bytes;
}

// A non-zero result makes curl abort the transfer, which is how a cancelled request ends before
// its timeout.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& transfer = *static_cast<const Transfer*>(user);
  return transfer.cancelled->load() ? 1 : 0;
}

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

WebRequests::WebRequests(Engine&) { InitCurlOnce(); }

// All flags are set before the first join, so the transfers wind down side by side instead of one
// after another. The joins are required: a worker still uses its Request, and destroying a
// joinable std::thread terminates the process.
WebRequests::~WebRequests() {
  for (const auto& request : requests_) request->cancelled = true;
  for (const auto& request : requests_)
    if (request->worker.joinable()) request->worker.join();
}

WebRequests& WebRequests::Get() { return Engine::Current()->Service<WebRequests>(); }

uint64_t WebRequests::Fetch(std::string url, Callback onDone, WebRequestLimits limits) {
  auto request = std::make_unique<Request>();
  request->id = nextId_++;
  request->url = std::move(url);
  request->limits = limits;
  request->onDone = std::move(onDone);
  // The worker keeps this reference. It stays valid when the vector grows, as only the unique_ptr
  // moves and not the Request it owns.
  Request& ref = *request;
  requests_.push_back(std::move(request));
  ref.worker = std::thread([&ref] { Run(ref); });
  return ref.id;
}

void WebRequests::Cancel(uint64_t id) {
  for (const auto& request : requests_)
    if (request->id == id) {
      // The entry stays listed until its worker has finished and AfterUpdate collects it. Clearing
      // onDone here is no race, because Run never touches it.
      request->cancelled = true;
      request->onDone = nullptr;
    }
}

size_t WebRequests::Pending() const {
  return static_cast<size_t>(std::count_if(requests_.begin(), requests_.end(),
                                           [](const auto& r) { return !r->cancelled.load(); }));
}

void WebRequests::AfterUpdate() {
  // Finished requests leave the list before any callback runs, so a callback may start
  // or cancel requests freely.
  std::vector<std::unique_ptr<Request>> done;
  for (auto it = requests_.begin(); it != requests_.end();) {
    // Pairs with the release store at the end of Run: once `finished` reads true, the whole
    // response is visible here.
    if ((*it)->finished.load(std::memory_order_acquire)) {
      done.push_back(std::move(*it));
      it = requests_.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& request : done) {
    // Hardly waits, since setting `finished` is the worker's last step.
    if (request->worker.joinable()) request->worker.join();
    if (request->cancelled.load() || !request->onDone) continue;
    const Callback callback = std::move(request->onDone);
    callback(request->response);
  }
}

void WebRequests::Run(Request& request) {
  WebResponse response;
  Transfer transfer;
  transfer.maxBytes = request.limits.maxBytes;
  transfer.cancelled = &request.cancelled;

  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    response.error = "the web client could not start";
  } else {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Only the web: no file://, no other scheme, also not behind a redirect.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(request.limits.maxRedirects));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.limits.timeoutMs));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.limits.connectTimeoutMs));
    // A fresh handle has no cookie store: nothing of an earlier request goes along.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Lets curl refuse an answer by its announced length; OnBody still counts the bytes for
    // answers that announce none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    // Tested first because a stop by OnBody reaches this point as a plain write error, whose text
    // would hide the real cause.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      response.error = "the answer is larger than " + std::to_string(request.limits.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
      response.error = curl_easy_strerror(code);
    } else if (response.status < 200 || response.status >= 300) {
      response.error = "HTTP status " + std::to_string(response.status);
    } else {
      response.ok = true;
      response.text = std::move(transfer.body);
    }
    curl_easy_cleanup(curl);
  }
  request.response = std::move(response);
  request.finished.store(true, std::memory_order_release);
}

}  // namespace engine
