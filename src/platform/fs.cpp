// The atomic replace's rules, over the primitives of fsSystem.h.
#include <atomic>
#include <string>
#include <string_view>

#include "platform/fs.h"
#include "platform/fsSystem.h"

namespace platform {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr int kCreateAttempts = 100;

bool IsNumber(std::string_view s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

norvex::Status WriteFileAtomic(const std::string& path, std::string_view data, uint32_t permissions) {
  // A temporary name of its own for every write, created exclusively: two
  // writers sharing one temporary file could rename a mix of both.
  static std::atomic<uint64_t> sequence{0};
  std::string tmp;
  std::unique_ptr<WritableFile> file;
  for (int attempt = 0; !file; ++attempt) {
    tmp = path + std::string(kTemporaryMark) + std::to_string(CurrentProcessId()) + "-" +
          std::to_string(sequence++);
    auto created = CreateNewFile(tmp, permissions, path);
    if (created) {
      file = std::move(*created);
    } else if (!IsAlreadyExists(created.error()) || attempt == kCreateAttempts - 1) {
      return created.error();
    }
  }
  norvex::Status err = file->Write(data);
  if (!err) err = file->Sync();
  norvex::Status closed = file->Close();
  if (!err) err = closed;
  if (!err) err = RenameOver(tmp, path);
  if (err) {
    (void)Remove(tmp);
    return err;
  }
  return std::nullopt;
}

void RemoveStaleTemporaries(const std::string& path) {
  const std::string dir = DirName(path);
  auto entries = ListDirectory(dir.empty() ? "." : dir);
  if (!entries) return;
  const std::string prefix = BaseName(path) + std::string(kTemporaryMark);
  for (const DirEntry& e : *entries) {
    if (e.is_directory || !e.name.starts_with(prefix)) continue;
    // "<pid>-<n>", as WriteFileAtomic names them.
    const std::string_view rest = std::string_view(e.name).substr(prefix.size());
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !IsNumber(rest.substr(0, dash)) ||
        !IsNumber(rest.substr(dash + 1)))
      continue;
    (void)Remove(path + e.name.substr(BaseName(path).size()));
  }
}

}  // namespace platform
