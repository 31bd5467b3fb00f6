/*
 * Reads the current time from the Date header of an HTTP GET and hands it to a callback as a
 * DateTime. Both entry points share StartRequest(), which sets up the curl handle, and
 * FinishRequest(), which turns the header or the failure into a value. GetTime() blocks its thread
 * for the whole transfer, while GetTimeAsync() advances it a step at each resume of the coroutine.
 * A failed request still calls the callback, with DateTime::MinValue().
 */
#include "Common/GameFunc.h"

#include "Common/GameValue.h"
#include "Engine/Log.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace Kestrola::Vexo::Common {

namespace {

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

// One GET whose only wanted result is the Date header of the last response.
struct TimeRequest {
    EasyHandle easy{nullptr, &curl_easy_cleanup};
    std::string date;
    char error[CURL_ERROR_SIZE] = {};
};

// curl passes one header line at a time without a terminating null, so the length has to come from
// size * count.
size_t OnHeader(char* buffer, size_t size, size_t count, void* user)
{
    auto& request = *static_cast<TimeRequest*>(user);
    std::string_view line(buffer, size * count);
    if (line.starts_with("HTTP/"))
        request.date.clear(); // a new response (after a redirect) brings its own headers
    if (line.size() > 5 && curl_strnequal(line.data(), "Date:", 5)) {
        // For "Date: x\r\n" the rest is " x\r\n": first and last are both 1, and substr(1, 1)
        // keeps just "x".
        line.remove_prefix(5);
        size_t first = line.find_first_not_of(" \t");
        size_t last = line.find_last_not_of(" \t\r\n");
        request.date = first == std::string_view::npos ? std::string() : std::string(line.substr(first, last + 1 - first));
    }
    return size * count;
}

// Takes and drops the body. Returning a count other than the one given would make curl abort the
// transfer.
size_t OnBody(char*, size_t size, size_t count, void*) { return size * count; }

std::unique_ptr<TimeRequest> StartRequest()
{
    static std::once_flag s_Init;
    std::call_once(s_Init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    auto request = std::make_unique<TimeRequest>();
    request->easy.reset(curl_easy_init());
    if (!request->easy)
        return request;
    CURL* easy = request->easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, GameFunc::s_strTimeServerUrl.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, GameFunc::s_nTimeOutMs);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // curl keeps raw pointers to the buffer and the request, so the TimeRequest must stay at one
    // address while the handle is in use. The unique_ptr lets ownership move without moving the
    // object.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->error);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    return request;
}

// The parsed time in the game's local reckoning, or the smallest date-time and a log line.
DateTime FinishRequest(const TimeRequest& request, CURLcode code)
{
    std::string failure;
    if (!request.easy)
        failure = "curl_easy_init failed";
    else if (code != CURLE_OK)
        failure = request.error[0] ? request.error : curl_easy_strerror(code);
    else if (request.date.empty())
        failure = "response has no Date header";
    if (failure.empty()) {
        // The result is Unix time in seconds. The int64_t overload of ConvertSecondToDateTime()
        // takes milliseconds and adds the local zone's offset, so 5 s goes in as 5000.
        time_t seconds = curl_getdate(request.date.c_str(), nullptr);
        if (seconds != -1)
            return GameFunc::ConvertSecondToDateTime(static_cast<int64_t>(seconds) * 1000);
        failure = "invalid Date header: " + request.date;
    }
    Engine::Log::Error("请求网络时间错误 {}", failure);
    return DateTime::MinValue();
}

// The same request on a multi handle, advanced without blocking by Poll().
class PolledRequest {
public:
    PolledRequest() : m_Request(StartRequest())
    {
        m_Active = m_Request->easy && m_Multi &&
                   curl_multi_add_handle(m_Multi.get(), m_Request->easy.get()) == CURLM_OK;
    }
    ~PolledRequest()
    {
        // The easy handle has to leave the multi handle before either is cleaned up; this body
        // runs before the members are destroyed.
        if (m_Active)
            curl_multi_remove_handle(m_Multi.get(), m_Request->easy.get());
    }
    PolledRequest(const PolledRequest&) = delete;
    PolledRequest& operator=(const PolledRequest&) = delete;

    // True while the transfer still runs.
    bool Poll()
    {
        int running = 0;
        if (!m_Active || curl_multi_perform(m_Multi.get(), &running) != CURLM_OK)
            return false;
        // The transfer's result arrives only through this queue. Until then m_Code stays
        // CURLE_FAILED_INIT, so Finish() also reports a failure when the handle was not added or
        // the perform call failed.
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_Multi.get(), &left))
            if (message->msg == CURLMSG_DONE)
                m_Code = message->data.result;
        return running > 0;
    }
    DateTime Finish() const { return FinishRequest(*m_Request, m_Code); }

private:
    std::unique_ptr<TimeRequest> m_Request;
    MultiHandle m_Multi{curl_multi_init(), &curl_multi_cleanup};
    bool m_Active = false;
    CURLcode m_Code = CURLE_FAILED_INIT;
};

} // namespace

void GameFunc::GetTime(const Callback<DateTime>& end)
{
    auto request = StartRequest();
    CURLcode code = request->easy ? curl_easy_perform(request->easy.get()) : CURLE_FAILED_INIT;
    end(FinishRequest(*request, code));
}

// The callback is taken by value so that the coroutine's frame owns it across the yields; a
// reference could outlive the caller's object.
Engine::Task GameFunc::GetTimeAsync(Callback<DateTime> end)
{
    PolledRequest request;
    while (request.Poll())
        co_yield {};
    end(request.Finish());
}

} // namespace Kestrola::Vexo::Common
