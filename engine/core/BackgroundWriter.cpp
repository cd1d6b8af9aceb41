#include "engine/core/BackgroundWriter.h"

namespace engine {

BackgroundWriter::BackgroundWriter(SaveSlot& slot) : slot_(slot), thread_([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() { stop(); }

std::uint64_t BackgroundWriter::submit(std::string bytes) {
    std::lock_guard lock(mutex_);
    if (stopping_) return 0;
    if (pending_) spare_ = std::move(*pending_);
    pending_ = std::move(bytes);
    pendingGeneration_ = ++submitted_;
    changed_.notify_all();
    return pendingGeneration_;
}

BackgroundWriter::Status BackgroundWriter::writeNow(std::string bytes) {
    std::unique_lock lock(mutex_);
    const std::uint64_t generation = ++submitted_;
    pending_.reset();  // older than this one: never to be written after it
    changed_.wait(lock, [this] { return !writing_; });
    writing_ = true;
    lock.unlock();
    return write(generation, bytes);
}

std::string BackgroundWriter::reuse() {
    std::string memory;
    std::lock_guard lock(mutex_);
    memory.swap(spare_);
    return memory;
}

std::optional<BackgroundWriter::Status> BackgroundWriter::poll() {
    std::lock_guard lock(mutex_);
    std::optional<Status> result = std::move(mailbox_);
    mailbox_.reset();
    return result;
}

BackgroundWriter::Status BackgroundWriter::flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = submitted_;
    changed_.wait(lock, [&] { return done_ >= target; });
    return last_;
}

void BackgroundWriter::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return (pending_ && !writing_) || (stopping_ && !pending_); });
        if (!pending_) return;  // stopping, nothing left to write
        std::string bytes = std::move(*pending_);
        pending_.reset();
        const std::uint64_t generation = pendingGeneration_;
        writing_ = true;
        lock.unlock();
        write(generation, bytes);
        lock.lock();
        spare_ = std::move(bytes);
    }
}

BackgroundWriter::Status BackgroundWriter::write(std::uint64_t generation, const std::string& bytes) {
    const IoResult result = slot_.commit(bytes);
    Status status{generation, result.ok(), result.message};
    std::lock_guard lock(mutex_);
    writing_ = false;
    if (generation > done_) done_ = generation;
    last_ = status;
    mailbox_ = status;
    changed_.notify_all();
    return status;
}

}  // namespace engine
