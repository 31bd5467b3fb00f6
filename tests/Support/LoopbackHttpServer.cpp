#include "Support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace Kestrola::Vexo::Testing {

namespace {

constexpr int kPollMs = 50;

int BindLoopback(int& port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("bind to 127.0.0.1 failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

bool WaitReadable(int fd, std::chrono::steady_clock::time_point deadline)
{
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, kPollMs) > 0)
            return true;
    }
    return false;
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(std::string response, int maxRequests, std::chrono::milliseconds lifetime)
{
    m_Listener = BindLoopback(m_Port);
    // The backlog is not the request limit: a server that serves none still has to take
    // every connection, or a second one would wait for a handshake instead of an answer.
    if (::listen(m_Listener, SOMAXCONN) != 0) {
        ::close(m_Listener);
        throw std::runtime_error("listen failed");
    }
    m_Thread = std::thread(&LoopbackHttpServer::Serve, this, std::move(response), maxRequests,
                           std::chrono::steady_clock::now() + lifetime);
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    m_Stop = true;
    m_Thread.join();
    ::close(m_Listener);
}

int LoopbackHttpServer::ClosedPort()
{
    int port = 0;
    ::close(BindLoopback(port));
    return port;
}

void LoopbackHttpServer::Serve(std::string response, int maxRequests, std::chrono::steady_clock::time_point deadline)
{
    while (!m_Stop && m_Served < maxRequests && std::chrono::steady_clock::now() < deadline) {
        pollfd p{m_Listener, POLLIN, 0};
        if (::poll(&p, 1, kPollMs) <= 0)
            continue;
        int client = ::accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        // Read the request head, count it, then answer and close: counted before the
        // answer goes, a client that has its answer always finds its request counted.
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(client, deadline)) {
            ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
            if (got <= 0)
                break;
            request.append(buffer, static_cast<size_t>(got));
        }
        ++m_Served;
        size_t sent = 0;
        while (sent < response.size()) {
            ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += static_cast<size_t>(n);
        }
        ::close(client);
    }
}

} // namespace Kestrola::Vexo::Testing
