// IPv4 datagram sockets: a client connected to one server (sends go there, and the system accepts
// datagrams from that address and port only), or a server bound to a local address. A receive waits
// until a datagram comes or the socket is closed; `close` may be called from any thread and ends a wait
// in another, which is how a receiver thread is stopped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// An IPv4 address in dotted form and a port.
struct Endpoint {
    std::string host = "0.0.0.0";
    std::uint16_t port = 0;

    /// "HOST:PORT".
    std::string toString() const;
    /// Parses "HOST" or "HOST:PORT" (white space around it ignored); HOST must be a dotted IPv4 address,
    /// PORT 0 to 65535 (`defaultPort` when absent). Nothing for anything else.
    static std::optional<Endpoint> parse(std::string_view text, std::uint16_t defaultPort);
    bool operator==(const Endpoint&) const = default;
};

class UdpSocket {
public:
    /// A socket connected to `peer`. Nullptr with a message when the system refuses.
    static std::unique_ptr<UdpSocket> connect(const Endpoint& peer, std::string& error);
    /// A socket bound to `local` (port 0: the system picks one). Nullptr with a message when refused.
    static std::unique_ptr<UdpSocket> bind(const Endpoint& local, std::string& error);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    /// The address and port the socket sends from.
    Endpoint localEndpoint() const;

    /// Sends one datagram to the connected peer. False with a message on failure.
    bool send(std::string_view bytes, std::string& error);
    /// Sends one datagram to `to`.
    bool sendTo(std::string_view bytes, const Endpoint& to, std::string& error);

    enum class Received { Datagram, Closed, TimedOut, Failed };
    /// Waits for one datagram and copies at most `buffer.size()` bytes of it (the rest of a longer one
    /// is dropped); `length` is the number copied and `from` the sender. Closed once `close` was called
    /// (also while waiting); TimedOut after `timeoutMillis` (negative: wait for ever); Failed with the
    /// system's message otherwise (a connected socket reports here that the peer's port refused an
    /// earlier datagram).
    Received receive(std::span<std::uint8_t> buffer, std::size_t& length, Endpoint& from, std::string& error,
                     int timeoutMillis = -1);

    /// Ends a waiting receive and makes every later call fail. Any thread; repeated calls do nothing.
    /// The descriptors are released once no call uses them any more.
    void close();
    bool isClosed() const;

private:
    UdpSocket(int fd, int wakeRead, int wakeWrite) : fd_(fd), wakeRead_(wakeRead), wakeWrite_(wakeWrite) {}
    static std::unique_ptr<UdpSocket> open(std::string& error);
    /// Marks a call in progress; false once closed.
    bool enter();
    void leave();
    void release();

    mutable std::mutex mutex_;
    int fd_, wakeRead_, wakeWrite_;
    int users_ = 0;
    bool closed_ = false;
};

}  // namespace engine
