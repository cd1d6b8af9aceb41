#include "engine/core/BackgroundWriter.h"

namespace engine {

BackgroundWriter::BackgroundWriter(SaveSlot& slot, std::chrono::milliseconds gap)
    : slot_(slot), gap_(gap), thread_([this] { run(); }) {}

BackgroundWriter::~BackgroundWriter() { stop(); }

std::uint64_t BackgroundWriter::submit(std::string bytes) {
    std::lock_guard lock(mutex_);
    if (stopping_) return 0;
    if (pending_) spare_ = std::move(*pending_);
    pending_ = std::move(bytes);
    pendingGeneration_ = ++submitted_;
    if (!keepingGap_) changed_.notify_all();  // a writer keeping the gap takes the newest when it ends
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

void BackgroundWriter::post(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    jobs_.push_back(std::move(job));
    ++jobsPosted_;
    changed_.notify_all();
}

std::string BackgroundWriter::reuse() {
    std::string memory;
    std::lock_guard lock(mutex_);
    memory.swap(spare_);
    return memory;
}

std::optional<BackgroundWriter::Status> BackgroundWriter::poll() {
    std::lock_guard lock(mutex_);
    // Moving from an optional leaves it engaged, so the reset below is what empties the mailbox.
    std::optional<Status> result = std::move(mailbox_);
    mailbox_.reset();
    return result;
}

BackgroundWriter::Status BackgroundWriter::flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = submitted_;
    const std::uint64_t jobs = jobsPosted_;
    ++flushing_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return done_ >= target && jobsDone_ >= jobs; });
    --flushing_;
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
        changed_.wait(lock, [this] { return !jobs_.empty() || (pending_ && !writing_) || (stopping_ && !pending_); });
        if (!jobs_.empty()) {
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
            ++jobsDone_;
            changed_.notify_all();
            continue;
        }
        if (!pending_) return;  // stopping, nothing left to do
        if (gap_.count() > 0 && !stopping_ && flushing_ == 0) {
            const auto due = lastWritten_ + gap_;
            if (std::chrono::steady_clock::now() < due) {
                keepingGap_ = true;
                changed_.wait_until(lock, due);  // a job, a flush or the stop may come first
                keepingGap_ = false;
                continue;
            }
        }
        std::string bytes = std::move(*pending_);
        pending_.reset();
        const std::uint64_t generation = pendingGeneration_;
        writing_ = true;
        lock.unlock();
        write(generation, bytes);
        lock.lock();
        lastWritten_ = std::chrono::steady_clock::now();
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
