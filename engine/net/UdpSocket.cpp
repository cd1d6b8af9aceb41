/*
 * Opens IPv4 UDP sockets that one thread can close while others are using them. connect and bind
 * both start from open, which pairs the socket with a wake pipe. A send or receive is bracketed by
 * enter and leave, which count it in users_ under mutex_, while the system call itself runs
 * unlocked. With calls in progress, close only marks the socket and writes to the pipe; the last
 * leave then releases the descriptors, so none is closed, and its number perhaps reused, under a
 * running call.
 */
#include "engine/net/UdpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace engine {

namespace {

// Reads errno, so it must run before any other call that may change it, such as ::close.
std::string systemError(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// False unless the host is a dotted address: names are not looked up.
bool toAddress(const Endpoint& e, sockaddr_in& out) {
    std::memset(&out, 0, sizeof out);
    out.sin_family = AF_INET;
    out.sin_port = htons(e.port);
    return ::inet_pton(AF_INET, e.host.c_str(), &out.sin_addr) == 1;
}

Endpoint fromAddress(const sockaddr_in& a) {
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
    return {text, ntohs(a.sin_port)};
}

std::string_view trim(std::string_view s) {
    const char* space = " \t\r\n\f\v";
    auto b = s.find_first_not_of(space);
    if (b == std::string_view::npos) return {};
    // With b = 2 and the last character at 4, 4 - 2 + 1 = 3 characters remain.
    return s.substr(b, s.find_last_not_of(space) - b + 1);
}

}  // namespace

std::string Endpoint::toString() const { return host + ":" + std::to_string(port); }

std::optional<Endpoint> Endpoint::parse(std::string_view text, std::uint16_t defaultPort) {
    text = trim(text);
    Endpoint e;
    e.port = defaultPort;
    auto colon = text.find(':');
    if (colon != std::string_view::npos) {
        std::string_view digits = text.substr(colon + 1);
        unsigned value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // An empty port, trailing characters ("80x") and numbers above 65535 are all refused;
        // from_chars itself rejects a sign.
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || value > 65535)
            return std::nullopt;
        e.port = static_cast<std::uint16_t>(value);
        text = text.substr(0, colon);
    }
    e.host = std::string(text);
    in_addr check{};
    // This also refuses an empty host, as in ":80".
    if (::inet_pton(AF_INET, e.host.c_str(), &check) != 1) return std::nullopt;
    return e;
}

std::unique_ptr<UdpSocket> UdpSocket::open(std::string& error) {
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = systemError("socket");
        return nullptr;
    }
    int wake[2];
    // Non-blocking, so the write in close cannot stall while it holds the mutex.
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = systemError("pipe");
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<UdpSocket>(new UdpSocket(fd, wake[0], wake[1]));
}

std::unique_ptr<UdpSocket> UdpSocket::connect(const Endpoint& peer, std::string& error) {
    sockaddr_in address;
    if (!toAddress(peer, address)) {
        error = "不是 IPv4 地址: " + peer.host;
        return nullptr;
    }
    auto s = open(error);
    if (s && ::connect(s->fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // The message is built before `s` goes out of scope and its destructor closes the
        // descriptors.
        error = systemError("connect");
        return nullptr;
    }
    return s;
}

std::unique_ptr<UdpSocket> UdpSocket::bind(const Endpoint& local, std::string& error) {
    sockaddr_in address;
    if (!toAddress(local, address)) {
        error = "不是 IPv4 地址: " + local.host;
        return nullptr;
    }
    auto s = open(error);
    if (s && ::bind(s->fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        error = systemError(("bind " + local.toString()).c_str());
        return nullptr;
    }
    return s;
}

// Releases without looking at users_, so no other thread may still be inside a call.
UdpSocket::~UdpSocket() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    release();
}

// Success must be paired with one leave. Until then close leaves the descriptors open and
// unchanged, which is why callers can read fd_ without the lock.
bool UdpSocket::enter() {
    std::lock_guard lock(mutex_);
    if (closed_) return false;
    ++users_;
    return true;
}

void UdpSocket::leave() {
    std::lock_guard lock(mutex_);
    if (--users_ == 0 && closed_) release();
}

void UdpSocket::release() {
    for (int* fd : {&fd_, &wakeRead_, &wakeWrite_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

void UdpSocket::close() {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    closed_ = true;
    if (users_ > 0) {
        char one = 1;
        // The byte is never read back, so the pipe stays readable and wakes every waiting receive,
        // not just one.
        [[maybe_unused]] auto written = ::write(wakeWrite_, &one, 1);  // the waiting receive sees it and leaves
    } else {
        release();
    }
}

bool UdpSocket::isClosed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

Endpoint UdpSocket::localEndpoint() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    std::lock_guard lock(mutex_);
    // After release fd_ is -1, and the caller gets a default Endpoint.
    if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) return {};
    return fromAddress(address);
}

bool UdpSocket::send(std::string_view bytes, std::string& error) {
    if (!enter()) {
        error = "套接字已关闭";
        return false;
    }
    ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // errno is read before leave, which may close descriptors and change it.
    if (sent < 0) error = systemError("send");
    leave();
    // An empty datagram sends 0 bytes and still counts as sent.
    return sent >= 0;
}

bool UdpSocket::sendTo(std::string_view bytes, const Endpoint& to, std::string& error) {
    sockaddr_in address;
    if (!toAddress(to, address)) {
        error = "不是 IPv4 地址: " + to.host;
        return false;
    }
    if (!enter()) {
        error = "套接字已关闭";
        return false;
    }
    ssize_t sent = ::sendto(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&address),
                            sizeof address);
    if (sent < 0) error = systemError("sendto");
    leave();
    return sent >= 0;
}

UdpSocket::Received UdpSocket::receive(std::span<std::uint8_t> buffer, std::size_t& length, Endpoint& from,
                                       std::string& error, int timeoutMillis) {
    length = 0;
    if (!enter()) return Received::Closed;
    Received result = Received::Failed;
    for (;;) {
        pollfd waits[2] = {{fd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        int ready = ::poll(waits, 2, timeoutMillis);
        if (ready < 0) {
            if (errno == EINTR) continue;
            error = systemError("poll");
            break;
        }
        if (ready == 0) {
            result = Received::TimedOut;
            break;
        }
        // Checked before the socket, so closing wins over a datagram that arrived at the same
        // time.
        if (waits[1].revents != 0) {
            result = Received::Closed;
            break;
        }
        sockaddr_in sender{};
        socklen_t size = sizeof sender;
        // A pending socket error also ends the poll, and recvfrom then returns it as the failure.
        ssize_t got = ::recvfrom(fd_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&sender), &size);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            error = systemError("recvfrom");
            break;
        }
        length = static_cast<std::size_t>(got);
        from = fromAddress(sender);
        result = Received::Datagram;
        break;
    }
    leave();
    return result;
}

}  // namespace engine
