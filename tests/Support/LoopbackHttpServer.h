#pragma once
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace Kestrola::Vexo::Testing {

// A one-thread HTTP server on 127.0.0.1 at a port the system picks. It answers every
// request with the same raw response, serves at most `maxRequests` connections, and stops
// by itself after `lifetime` (or when destroyed). A connection counts as served once its
// request has been read, before the answer is sent.
class LoopbackHttpServer {
public:
    LoopbackHttpServer(std::string response, int maxRequests,
                       std::chrono::milliseconds lifetime = std::chrono::seconds(10));
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int Port() const { return m_Port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/"; }
    int Served() const { return m_Served; }

    // A port on 127.0.0.1 that nothing listens on (bound, then closed again).
    static int ClosedPort();

private:
    void Serve(std::string response, int maxRequests, std::chrono::steady_clock::time_point deadline);

    int m_Listener = -1;
    int m_Port = 0;
    std::atomic<int> m_Served{0};
    std::atomic<bool> m_Stop{false};
    std::thread m_Thread;
};

} // namespace Kestrola::Vexo::Testing
