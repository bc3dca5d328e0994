/*
 * Posts JSON to one address through a libcurl loaded at run time. Post hands the body to the
 * queue, whose worker blocks in Send; Poll then runs the caller's callback with the result. The
 * queue exists only when an address is set and the library has loaded and started, so its presence
 * tells the other methods whether posting is possible.
 */
#include "services/webhook/HttpWebhook.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <memory>

namespace {

/// libcurl is opened only once there is an address to post to: most players set none, and a
/// program linked with it would load its thirty libraries at every start.
struct Curl {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;

    /// Null when the library is not installed.
    static const Curl* Open()
    {
        // The static is set once, even with several threads, and a failed load is remembered too.
        static const std::optional<Curl> library = Load();
        return library ? &*library : nullptr;
    }

private:
    static std::optional<Curl> Load()
    {
        // RTLD_NOW makes unresolved symbols fail here and not at a later call. The handle is never
        // closed, so the pointers stay valid.
        void* const handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return std::nullopt;
        Curl curl;
        bool isWhole = true;
        // The cast takes its type from the member, which has the signature in curl's header. One
        // missing name rejects the whole library, so a returned Curl holds no null pointer.
        const auto find = [&](auto& function, const char* name) {
            function =
                reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            isWhole = isWhole && function;
        };
        find(curl.globalInit, "curl_global_init");
        find(curl.globalCleanup, "curl_global_cleanup");
        find(curl.slistAppend, "curl_slist_append");
        find(curl.slistFreeAll, "curl_slist_free_all");
        find(curl.easyInit, "curl_easy_init");
        find(curl.easyCleanup, "curl_easy_cleanup");
        find(curl.easySetopt, "curl_easy_setopt");
        find(curl.easyPerform, "curl_easy_perform");
        find(curl.easyGetinfo, "curl_easy_getinfo");
        find(curl.easyStrerror, "curl_easy_strerror");
        return isWhole ? std::optional(curl) : std::nullopt;
    }
};

/// An error on every frame and a dead address must not fill the memory.
constexpr int MaxInFlight = 32;

std::size_t DiscardResponse(char*, std::size_t size, std::size_t count, void*)
{
    // Any other number would make libcurl fail the transfer.
    return size * count;
}

int AbortWhenClosing(void* closing, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A nonzero result aborts the transfer, so closing need not wait for the time limit.
    return *static_cast<std::atomic<bool>*>(closing) ? 1 : 0;
}

} // namespace

HttpWebhook::HttpWebhook(std::string addressValue, std::chrono::milliseconds timeLimit)
    : address(std::move(addressValue)), timeLimit(timeLimit)
{
    if (address.empty())
        return;
    // The queue is made only after globalInit succeeds, so the destructor can take it as the sign
    // that globalCleanup is due.
    if (const Curl* curl = Curl::Open(); curl && curl->globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK)
        queue.emplace(SendQueue::Mode::Threaded);
}

HttpWebhook::~HttpWebhook()
{
    if (!queue)
        return;
    // The flag comes first so that a running transfer can stop while the queue goes down. The
    // cleanup comes last, as no transfer may be using the library by then.
    closing = true;
    queue.reset();
    Curl::Open()->globalCleanup();
}

void HttpWebhook::Post(std::string jsonBody, Callback onDone)
{
    if (!queue || inFlight >= MaxInFlight) {
        onDone(queue              ? "too many reports are waiting"
                : address.empty() ? "no address is set"
                                  : "libcurl cannot be started");
        return;
    }
    // Raised here and lowered in the step that Poll runs, so a plain int is enough as long as Post
    // and Poll share a thread.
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
    const Curl& lib = *Curl::Open();
    // Declared before the request and so freed after it, since libcurl does not copy the list.
    const std::unique_ptr<curl_slist, decltype(lib.slistFreeAll)> headers(
        lib.slistAppend(nullptr, "Content-Type: application/json"), lib.slistFreeAll);
    const std::unique_ptr<CURL, decltype(lib.easyCleanup)> request(lib.easyInit(), lib.easyCleanup);
    if (!request)
        return "the request could not be made";

    CURL* const curl = request.get();
    lib.easySetopt(curl, CURLOPT_URL, address.c_str());
    lib.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.easySetopt(curl, CURLOPT_HTTPHEADER, headers.get());
    // libcurl keeps this pointer without copying, so the body must outlive easyPerform.
    lib.easySetopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    lib.easySetopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    lib.easySetopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    lib.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.easySetopt(curl, CURLOPT_WRITEFUNCTION, DiscardResponse);
    // Progress reports are off by default, and without them AbortWhenClosing would not be called.
    lib.easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    lib.easySetopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenClosing);
    lib.easySetopt(curl, CURLOPT_XFERINFODATA, &closing);

    // The text depends on the code alone, so the address does not get into it.
    if (const CURLcode code = lib.easyPerform(curl); code != CURLE_OK)
        return lib.easyStrerror(code);
    long status = 0;
    lib.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Any 2xx status is a success: 204 / 100 is 2 and gives an empty text, while 404 gives "HTTP
    // status 404".
    return status / 100 == 2 ? std::string() : "HTTP status " + std::to_string(status);
}
