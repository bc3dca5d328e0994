#include "services/webhook/HttpWebhook.h"

#include <curl/curl.h>

#include <memory>

namespace {

/// An error on every frame and a dead address must not fill the memory.
constexpr int MaxInFlight = 32;

std::size_t DiscardResponse(char*, std::size_t size, std::size_t count, void*)
{
    return size * count;
}

int AbortWhenClosing(void* closing, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return *static_cast<std::atomic<bool>*>(closing) ? 1 : 0;
}

} // namespace

HttpWebhook::HttpWebhook(std::string addressValue, std::chrono::milliseconds timeLimit)
    : address(std::move(addressValue)), timeLimit(timeLimit)
{
    if (!address.empty() && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
        queue.emplace(SendQueue::Mode::Threaded);
}

HttpWebhook::~HttpWebhook()
{
    if (!queue)
        return;
    closing = true;
    queue.reset();
    curl_global_cleanup();
}

void HttpWebhook::Post(std::string jsonBody, Callback onDone)
{
    if (!queue || inFlight >= MaxInFlight) {
        onDone(queue ? "too many reports are waiting" : "no address is set");
        return;
    }
    ++inFlight;
    queue->Enqueue([this, body = std::move(jsonBody), onDone = std::move(onDone)]() mutable {
        return [this, error = Send(body), onDone = std::move(onDone)] {
            --inFlight;
            onDone(error);
        };
    });
}

void HttpWebhook::Poll()
{
    if (queue)
        queue->Poll();
}

std::string HttpWebhook::Send(const std::string& body)
{
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(
        curl_easy_init(), curl_easy_cleanup);
    if (!request)
        return "the request could not be made";

    CURL* const curl = request.get();
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardResponse);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenClosing);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &closing);

    if (const CURLcode code = curl_easy_perform(curl); code != CURLE_OK)
        return curl_easy_strerror(code);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return status / 100 == 2 ? std::string() : "HTTP status " + std::to_string(status);
}
