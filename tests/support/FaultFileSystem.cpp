#include "support/FaultFileSystem.h"

#include <algorithm>
#include <cerrno>

namespace engine::test {
namespace {

// Matches direct children, not deeper ones: "/a/b/c" is in "/a/b" but not in "/a". The comparison
// is on exact text, so a folder must be spelled the way directoryOf() returns it.
bool isIn(const std::string& path, const std::string& directory) {
    return FileSystem::directoryOf(path) == directory;
}

// A linear congruential generator, so one seed replays the same damage. The low bits of such a
// generator repeat after very few steps, and garble() takes remainders as small as % 2, hence the
// shift that drops them.
std::uint32_t nextRandom(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

}  // namespace

FaultFileSystem::FaultFileSystem() = default;

void FaultFileSystem::before(Op op) {
    std::function<void(Op)> hook;
    {
        std::lock_guard lock(mutex_);
        // Copied under the lock and called after it is released: the mutex is not recursive, so a
        // hook that calls contents() or blocks its thread would otherwise deadlock or stall other
        // threads.
        hook = hook_;
    }
    if (hook) hook(op);
}

int FaultFileSystem::enter(Op op, bool mutating, bool& crashNow) {
    crashNow = false;
    // Once dead, reads fail too, and neither the step count nor the fault countdowns move.
    if (dead_) return EIO;
    if (mutating) {
        // The crash step is itself counted. The idle value -1 never matches, because steps_ starts
        // at 0 and grows.
        if (steps_++ == crashStep_) {
            dead_ = true;
            crashNow = true;
            return EIO;
        }
    }
    // Faults are tried in the order they were planned, and the first one due ends the search, so
    // later ones for the same operation are not counted down by that call. With occurrence 2, two
    // calls take the countdown from 2 to 0 and the third fails.
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->op != op) continue;
        if (it->countdown > 0) {
            --it->countdown;
            continue;
        }
        // Read before the erase, which destroys the entry and invalidates the iterator.
        const int error = it->error;
        if (!it->always) faults_.erase(it);
        return error;
    }
    return 0;
}

IoResult FaultFileSystem::createExclusive(const std::string& path, Handle& handle) {
    before(Op::CreateExclusive);
    std::lock_guard lock(mutex_);
    bool crash;
    if (const int error = enter(Op::CreateExclusive, true, crash)) return IoResult::failure(error, "create " + path);
    if (folders_.count(directoryOf(path)) == 0) return IoResult::failure(ENOENT, "create " + path);
    if (live_.count(path) != 0) return IoResult::failure(EEXIST, "create " + path);
    auto inode = std::make_shared<Inode>();
    // The name is live only; until syncDirectory() runs on its folder, a reboot with reverted
    // names loses the file.
    live_[path] = inode;
    handle = nextHandle_++;
    handles_[handle] = inode;
    return IoResult::success();
}

IoResult FaultFileSystem::write(Handle handle, std::string_view bytes) {
    before(Op::Write);
    std::lock_guard lock(mutex_);
    bool crash;
    // The plan is consulted before the handle is looked up, so a write to a bad handle still
    // counts as a step and can use up a fault.
    const int error = enter(Op::Write, true, crash);
    const auto it = handles_.find(handle);
    if (it == handles_.end()) return IoResult::failure(EBADF, "write");
    if (error != 0) {
        // Interrupted or out of space half-way: part of the data landed.
        it->second->live.append(bytes.substr(0, bytes.size() / 2));
        return IoResult::failure(error, "write");
    }
    it->second->live.append(bytes);
    return IoResult::success();
}

IoResult FaultFileSystem::syncData(Handle handle) {
    before(Op::SyncData);
    std::lock_guard lock(mutex_);
    bool crash;
    const int error = enter(Op::SyncData, true, crash);
    const auto it = handles_.find(handle);
    if (it == handles_.end()) return IoResult::failure(EBADF, "flush");
    if (error != 0) {
        // At the crash step the unflushed bytes stay as they are, since reboot() decides their
        // fate. An ordinary failed flush damages them at once but leaves the durable copy intact,
        // so calling again would make the damaged bytes durable.
        if (!crash && it->second->live != it->second->durable) {
            std::uint32_t state = 7;
            it->second->live = garble(it->second->live, state);
        }
        return IoResult::failure(error, "flush");
    }
    it->second->durable = it->second->live;
    return IoResult::success();
}

IoResult FaultFileSystem::close(Handle handle) {
    before(Op::Close);
    std::lock_guard lock(mutex_);
    if (locks_.erase(handle) != 0) return IoResult::success();
    bool crash;
    const int error = enter(Op::Close, true, crash);
    if (crash) return IoResult::failure(error, "close");
    if (handles_.erase(handle) == 0) return IoResult::failure(EBADF, "close");
    return error != 0 ? IoResult::failure(error, "close") : IoResult::success();
}

IoResult FaultFileSystem::rename(const std::string& from, const std::string& to) {
    before(Op::Rename);
    std::lock_guard lock(mutex_);
    bool crash;
    const std::string what = "rename " + from + " -> " + to;
    if (const int error = enter(Op::Rename, true, crash)) return IoResult::failure(error, what);
    const auto it = live_.find(from);
    if (it == live_.end() || folders_.count(directoryOf(to)) == 0) return IoResult::failure(ENOENT, what);
    // Holds the inode across the erase, which invalidates the iterator. An existing target is
    // replaced, while handles open on either file keep working on their own inode.
    auto inode = it->second;
    live_.erase(it);
    live_[to] = inode;
    renamedOnto_[to].push_back(inode->live);
    return IoResult::success();
}

IoResult FaultFileSystem::link(const std::string& from, const std::string& to) {
    before(Op::Link);
    std::lock_guard lock(mutex_);
    bool crash;
    const std::string what = "link " + from + " -> " + to;
    if (const int error = enter(Op::Link, true, crash)) return IoResult::failure(error, what);
    const auto it = live_.find(from);
    if (it == live_.end() || folders_.count(directoryOf(to)) == 0) return IoResult::failure(ENOENT, what);
    // Unlike rename(), an existing target is refused rather than replaced.
    if (live_.count(to) != 0) return IoResult::failure(EEXIST, what);
    live_[to] = it->second;  // the same file under a second name
    return IoResult::success();
}

IoResult FaultFileSystem::syncDirectory(const std::string& directory) {
    before(Op::SyncDirectory);
    std::lock_guard lock(mutex_);
    bool crash;
    if (const int error = enter(Op::SyncDirectory, true, crash))
        return IoResult::failure(error, "flush folder " + directory);
    if (folders_.count(directory) == 0) return IoResult::failure(ENOENT, "flush folder " + directory);
    // Old entries go first so that removed or renamed-away names disappear from the durable side.
    // File bytes are not flushed here: a new file synced only by name comes back empty when
    // unflushed data is dropped. A rename between folders needs both flushed, or the old name can
    // return.
    std::erase_if(durable_, [&](const auto& entry) { return isIn(entry.first, directory); });
    for (const auto& [path, inode] : live_)
        if (isIn(path, directory)) durable_[path] = inode;
    return IoResult::success();
}

IoResult FaultFileSystem::readFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
    before(Op::ReadFile);
    std::lock_guard lock(mutex_);
    bool crash;
    bytes.clear();
    if (const int error = enter(Op::ReadFile, false, crash)) return IoResult::failure(error, "read " + path);
    const auto it = live_.find(path);
    if (it == live_.end()) return IoResult::failure(ENOENT, "open " + path);
    if (it->second->unreadable) return IoResult::failure(EACCES, "open " + path);
    // A file of exactly maxBytes is accepted.
    if (it->second->live.size() > maxBytes) return IoResult::failure(EFBIG, "read " + path);
    bytes = it->second->live;
    return IoResult::success();
}

bool FaultFileSystem::exists(const std::string& path) {
    std::lock_guard lock(mutex_);
    return live_.count(path) != 0 || folders_.count(path) != 0;
}

IoResult FaultFileSystem::remove(const std::string& path) {
    before(Op::Remove);
    std::lock_guard lock(mutex_);
    bool crash;
    if (const int error = enter(Op::Remove, true, crash)) return IoResult::failure(error, "remove " + path);
    // Only the live name goes. Open handles keep the inode, and a reverted reboot restores a name
    // that was durable.
    if (live_.erase(path) == 0) return IoResult::failure(ENOENT, "remove " + path);
    return IoResult::success();
}

IoResult FaultFileSystem::listDirectory(const std::string& directory, std::vector<std::string>& names) {
    before(Op::ListDirectory);
    std::lock_guard lock(mutex_);
    bool crash;
    names.clear();
    if (const int error = enter(Op::ListDirectory, false, crash))
        return IoResult::failure(error, "list folder " + directory);
    if (folders_.count(directory) == 0) return IoResult::failure(ENOENT, "list folder " + directory);
    // Lists files only; subfolders live in folders_ and are not reported.
    for (const auto& entry : live_)
        if (isIn(entry.first, directory)) names.push_back(nameOf(entry.first));
    return IoResult::success();
}

IoResult FaultFileSystem::createDirectories(const std::string& directory) {
    before(Op::CreateDirectories);
    std::lock_guard lock(mutex_);
    bool crash;
    if (const int error = enter(Op::CreateDirectories, true, crash))
        return IoResult::failure(error, "create folder " + directory);
    // Adds the folder and its parents. Folders have no durable twin, so they survive a reboot even
    // with reverted names.
    for (std::string folder = directory; folder != "/" && folder != "."; folder = directoryOf(folder))
        folders_.insert(folder);
    return IoResult::success();
}

IoResult FaultFileSystem::lockExclusive(const std::string& path, Handle& handle) {
    std::lock_guard lock(mutex_);
    for (const auto& held : locks_)
        if (held.second == path) return IoResult::failure(EWOULDBLOCK, "lock " + path);
    if (folders_.count(directoryOf(path)) == 0) return IoResult::failure(ENOENT, "open " + path);
    if (live_.count(path) == 0) live_[path] = std::make_shared<Inode>();
    handle = nextHandle_++;
    locks_[handle] = path;
    return IoResult::success();
}

void FaultFileSystem::failAt(Op op, int error, int occurrence, bool always) {
    std::lock_guard lock(mutex_);
    faults_.push_back({op, error, occurrence, always});
}

void FaultFileSystem::clearFailures() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

void FaultFileSystem::crashAtStep(int step) {
    std::lock_guard lock(mutex_);
    // Counted from now: with 5 steps done, crashAtStep(2) lets two more mutating steps through and
    // kills the third.
    crashStep_ = steps_ + step;
}

int FaultFileSystem::steps() const {
    std::lock_guard lock(mutex_);
    return steps_;
}

bool FaultFileSystem::crashed() const {
    std::lock_guard lock(mutex_);
    return dead_;
}

std::string FaultFileSystem::garble(const std::string& text, std::uint32_t& state) {
    // A torn write: a prefix of the data, then either nothing or zeros up to the full length (the size
    // reached the disk but the data blocks did not), with one byte of the prefix damaged.
    const std::size_t kept = text.empty() ? 0 : nextRandom(state) % (text.size() + 1);
    std::string result = text.substr(0, kept);
    if (!result.empty()) result[nextRandom(state) % result.size()] ^= 0x5A;
    if (nextRandom(state) % 2 == 0) result.resize(text.size(), '\0');
    // The flipped byte makes a non-empty prefix differ, but an empty prefix filled with zeros can
    // equal a text of zeros; returning nothing then keeps the result different.
    return result == text ? std::string() : result;
}

// Names are settled before data, so only inodes that still have a name are changed. Files are
// visited in path order with one generator state, which makes a seed repeatable. The hook, the
// rename history and unreadable marks carry over, and nextHandle_ is not reset, so a stale handle
// cannot match a new file.
void FaultFileSystem::reboot(LostData data, LostNames names, std::uint32_t seed) {
    std::lock_guard lock(mutex_);
    if (names == LostNames::Reverted)
        live_ = durable_;
    else
        durable_ = live_;
    std::set<Inode*> seen;
    std::uint32_t state = seed;
    for (auto& [path, inode] : live_) {
        if (!seen.insert(inode.get()).second || inode->live == inode->durable) continue;
        if (data == LostData::Dropped) inode->live = inode->durable;
        if (data == LostData::Garbled) inode->live = garble(inode->live, state);
        inode->durable = inode->live;
    }
    handles_.clear();
    faults_.clear();
    dead_ = false;
    crashStep_ = -1;
    steps_ = 0;
}

void FaultFileSystem::put(const std::string& path, const std::string& bytes) {
    std::lock_guard lock(mutex_);
    for (std::string folder = directoryOf(path); folder != "/" && folder != "."; folder = directoryOf(folder))
        folders_.insert(folder);
    // A fresh inode, so handles and links to a previous file at this path keep the old content.
    auto inode = std::make_shared<Inode>();
    inode->live = inode->durable = bytes;
    live_[path] = inode;
    durable_[path] = inode;
}

std::optional<std::string> FaultFileSystem::contents(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto it = live_.find(path);
    if (it == live_.end()) return std::nullopt;
    return it->second->live;
}

std::vector<std::string> FaultFileSystem::names(const std::string& directory) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> result;
    for (const auto& entry : live_)
        if (isIn(entry.first, directory)) result.push_back(nameOf(entry.first));
    return result;  // std::map keeps them sorted
}

void FaultFileSystem::makeUnreadable(const std::string& path) {
    std::lock_guard lock(mutex_);
    const auto it = live_.find(path);
    // The mark sits on the inode, so it follows renames and applies to every linked name. A
    // missing path is ignored.
    if (it != live_.end()) it->second->unreadable = true;
}

void FaultFileSystem::removeFolder(const std::string& directory) {
    std::lock_guard lock(mutex_);
    // The added slash keeps siblings apart: removing "/a/b" leaves "/a/bc". The durable names go
    // as well, so no reboot brings the folder's files back.
    const auto inside = [&](const std::string& path) { return path == directory || path.rfind(directory + "/", 0) == 0; };
    std::erase_if(live_, [&](const auto& entry) { return inside(entry.first); });
    std::erase_if(durable_, [&](const auto& entry) { return inside(entry.first); });
    std::erase_if(folders_, inside);
}

std::vector<std::string> FaultFileSystem::renamedOnto(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto it = renamedOnto_.find(path);
    return it == renamedOnto_.end() ? std::vector<std::string>{} : it->second;
}

void FaultFileSystem::setBeforeOp(std::function<void(Op)> hook) {
    std::lock_guard lock(mutex_);
    // Affects operations that start later; one that has already copied the old hook still runs it.
    // An empty function turns the hook off.
    hook_ = std::move(hook);
}

}  // namespace engine::test
