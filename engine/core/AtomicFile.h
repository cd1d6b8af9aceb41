// Replacing a file so that a crash or power cut at any instant leaves either the old content or the
// new, complete content under its name, never a mix and never an empty file.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/FileSystem.h"

namespace engine {

/// Whole-file replacement through a temporary file in the same folder.
class AtomicFile {
public:
    /// Replaces the content of `path` with `bytes`. The steps, each checked: create a fresh temporary
    /// file beside `path`, write everything, flush its data to disk, close it, rename it over `path`,
    /// flush the folder. A failure before the rename removes the temporary file and leaves `path`
    /// untouched; a failed folder flush is reported although the new content is already in place (both
    /// contents are complete; the caller retries to make the new one durable).
    static IoResult commit(FileSystem& fs, const std::string& path, std::string_view bytes);

    /// The first steps of commit(): a fresh temporary file beside `path` holding all of `bytes`, flushed
    /// to disk and closed, its name in `temporary`. On failure nothing is left behind. The caller
    /// renames it over `path` (or removes it) and flushes the folder.
    static IoResult prepare(FileSystem& fs, const std::string& path, std::string_view bytes, std::string& temporary);

    /// A fresh name for a temporary file of `path` (one isTemporaryOf recognises).
    static std::string temporaryName(const std::string& path);

    /// True when `name` (a bare file name) is a temporary file of commit() for the file named `target`.
    static bool isTemporaryOf(std::string_view name, std::string_view target);
};

}  // namespace engine
