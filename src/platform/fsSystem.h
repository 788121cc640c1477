#pragma once
// The system calls under WriteFileAtomic, implemented once per OS
// (fs_posix.cpp, fs_windows.cpp). The replacement's rules (the temporary
// name, the retry on a taken name, the order of write, sync, close and
// replace, the cleanup on failure) live in fs.cpp; these only create a file,
// replace one with another, and tell the process apart.

#include <cstdint>
#include <memory>
#include <string>

#include "base/error.h"
#include "platform/fs.h"

namespace platform {

// Creates `path`, which must not exist yet, and opens it for writing. On
// POSIX the file gets `permissions`, or the access rights of `model` when that
// is a regular file; Windows keeps neither. If setting the rights fails, the
// file is closed and removed again. Errors: "open <path>: <reason>",
// "chmod <path>: <reason>"; IsAlreadyExists tells a taken name.
[[nodiscard]] norvex::Result<std::unique_ptr<WritableFile>> CreateNewFile(const std::string& path,
                                                                          uint32_t permissions,
                                                                          const std::string& model);
// True when `err` came from creating a file whose name is taken.
bool IsAlreadyExists(const norvex::Error& err);

// Renames `from` over `to` and makes the rename durable: on POSIX by syncing
// the folder; on Windows by writing through, trying again for about a second
// while another program holds `to` open. Error: "rename <from> <to>: <reason>".
[[nodiscard]] norvex::Status RenameOver(const std::string& from, const std::string& to);

// This process's id, which keeps its temporary names apart from another's.
uint64_t CurrentProcessId();

}  // namespace platform
