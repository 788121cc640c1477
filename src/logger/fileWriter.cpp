#include "logger/fileWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <condition_variable>
#include <set>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "base/civil.h"
#include "base/timeText.h"

namespace logger {

namespace {

constexpr uint32_t kDirPermissions = 0744;
constexpr uint32_t kNewFilePermissions = 0644;
// The writer never compresses; a backup an administrator compressed still
// counts toward the limit and is removed in its turn.
constexpr std::string_view kCompressedSuffix = ".gz";
// "2024-03-05T06-07-09.042"
constexpr size_t kTimestampSize = 23;

struct NameParts {
  std::string_view stem, ext;  // ext keeps its dot; "" when the name has none
};

NameParts SplitName(std::string_view base) {
  const size_t dot = base.rfind('.');
  if (dot == std::string_view::npos) return {base, {}};
  return {base.substr(0, dot), base.substr(dot)};
}

bool Digits(std::string_view s, size_t pos, size_t n, int& value) {
  value = 0;
  for (size_t i = pos; i < pos + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    value = value * 10 + (s[i] - '0');
  }
  return true;
}

// True when `s` is exactly a backup timestamp, every field in range. Zero
// padding makes such texts sort in time order, so the text is the sort key.
bool IsBackupTimestamp(std::string_view s) {
  if (s.size() != kTimestampSize) return false;
  static constexpr std::pair<size_t, char> kSeparators[] = {
      {4, '-'}, {7, '-'}, {10, 'T'}, {13, '-'}, {16, '-'}, {19, '.'}};
  for (auto [pos, c] : kSeparators)
    if (s[pos] != c) return false;
  int year, month, day, hour, minute, second, milli;
  if (!Digits(s, 0, 4, year) || !Digits(s, 5, 2, month) || !Digits(s, 8, 2, day) ||
      !Digits(s, 11, 2, hour) || !Digits(s, 14, 2, minute) || !Digits(s, 17, 2, second) ||
      !Digits(s, 20, 3, milli))
    return false;
  if (month < 1 || month > 12 || hour > 23 || minute > 59 || second > 59) return false;
  return day >= 1 && day <= norvex::civil::DaysInMonth(year, month);
}

}  // namespace

// Deletes surplus backups on a thread of its own, started by a request when
// none is running; requests made while one is waiting are merged into it. The
// thread ends when nothing is left to do, so an idle writer keeps no thread
// (and a process that exits finds none to wait for).
class FileWriter::Cleaner {
 public:
  Cleaner(const std::string& path, int max_backups) : max_backups_(max_backups) {
    const std::string base = platform::BaseName(path);
    folder_prefix_ = path.substr(0, path.size() - base.size());
    folder_ = platform::DirName(path);
    if (folder_.empty()) folder_ = ".";
    const NameParts parts = SplitName(base);
    backup_prefix_ = std::string(parts.stem) + "-";
    ext_ = parts.ext;
  }

  ~Cleaner() {
    {
      std::lock_guard lock(mu_);
      stopping_ = true;
    }
    if (thread_.joinable()) thread_.join();
  }

  void Request() {
    std::unique_lock lock(mu_);
    ++requested_;
    if (running_) return;  // the running thread looks for new requests before it ends
    // A thread that is no longer running has returned or is about to; it takes
    // mu_ no more.
    if (thread_.joinable()) thread_.join();
    running_ = true;
    try {
      thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
      // No thread to be had: clean up here rather than never.
      running_ = false;
      const uint64_t target = requested_;
      lock.unlock();
      CleanOnce();
      lock.lock();
      done_ = std::max(done_, target);
      cv_.notify_all();
    }
  }

  void Wait() {
    std::unique_lock lock(mu_);
    const uint64_t target = requested_;
    cv_.wait(lock, [&] { return done_ >= target || stopping_; });
  }

  // Waits until no cleanup is left and the thread has ended, so that none
  // runs when the process ends.
  void Finish() {
    std::unique_lock lock(mu_);
    cv_.wait(lock, [&] { return !running_; });
    // A thread that is no longer running takes mu_ no more.
    if (thread_.joinable()) thread_.join();
  }

 private:
  void Run() {
    std::unique_lock lock(mu_);
    while (!stopping_ && requested_ > done_) {
      const uint64_t target = requested_;
      lock.unlock();
      CleanOnce();
      lock.lock();
      done_ = target;
      cv_.notify_all();
    }
    running_ = false;
    cv_.notify_all();
  }

  // The timestamp inside `name` when it is a backup's name, else empty.
  std::string_view BackupTimestamp(std::string_view name) const {
    if (!name.starts_with(backup_prefix_)) return {};
    name.remove_prefix(backup_prefix_.size());
    if (name.ends_with(kCompressedSuffix)) {
      std::string_view plain = name.substr(0, name.size() - kCompressedSuffix.size());
      if (plain.ends_with(ext_) && IsBackupTimestamp(plain.substr(0, plain.size() - ext_.size())))
        return plain.substr(0, plain.size() - ext_.size());
    }
    if (name.ends_with(ext_) && IsBackupTimestamp(name.substr(0, name.size() - ext_.size())))
      return name.substr(0, name.size() - ext_.size());
    return {};
  }

  // Failures are ignored: the next cleanup tries again.
  void CleanOnce() {
    if (max_backups_ <= 0) return;
    auto entries = platform::ListDirectory(folder_);
    if (!entries) return;
    struct Backup {
      std::string_view timestamp;
      const std::string* name;
    };
    std::vector<Backup> backups;
    for (const platform::DirEntry& e : *entries) {
      if (e.is_directory) continue;
      std::string_view ts = BackupTimestamp(e.name);
      if (!ts.empty()) backups.push_back({ts, &e.name});
    }
    if (backups.size() <= static_cast<size_t>(max_backups_)) return;
    std::sort(backups.begin(), backups.end(),
              [](const Backup& a, const Backup& b) { return a.timestamp > b.timestamp; });
    // A backup and its compressed copy count as one.
    std::set<std::string_view> kept;
    for (const Backup& b : backups) {
      std::string_view name = *b.name;
      if (name.ends_with(kCompressedSuffix)) name.remove_suffix(kCompressedSuffix.size());
      kept.insert(name);
      if (kept.size() > static_cast<size_t>(max_backups_))
        (void)platform::Remove(folder_prefix_ + *b.name);
    }
  }

  const int max_backups_;
  std::string folder_;         // listed for backups
  std::string folder_prefix_;  // the log file's path up to its base name
  std::string backup_prefix_;  // "<stem>-"
  std::string ext_;

  std::mutex mu_;
  std::condition_variable cv_;
  uint64_t requested_ = 0;  // guarded by mu_
  uint64_t done_ = 0;       // guarded by mu_; requests served so far
  bool running_ = false;    // guarded by mu_; thread_ is serving requests
  bool stopping_ = false;   // guarded by mu_
  std::thread thread_;      // guarded by mu_
};

FileWriter::FileWriter(FileWriterOptions options)
    : options_(std::move(options)), cleaner_(std::make_unique<Cleaner>(options_.path, options_.max_backups)) {}

FileWriter::~FileWriter() = default;

std::string FileWriter::BackupName(std::string_view base, platform::SystemTime t) {
  const NameParts parts = SplitName(base);
  return fmt::format("{}-{}{}", parts.stem, norvex::BackupStampText(platform::ToUtc(t)), parts.ext);
}

void FileWriter::WaitForCleanup() { cleaner_->Wait(); }

void FileWriter::FinishCleanup() { cleaner_->Finish(); }

norvex::Status FileWriter::Write(std::string_view line) {
  std::lock_guard lock(mu_);
  if (line.size() > options_.max_size)
    return norvex::MakeError(fmt::format("write length {} exceeds maximum file size {}", line.size(),
                                         options_.max_size));
  if (!file_) {
    if (auto err = OpenExistingOrNew(line.size())) return err;
  }
  if (size_ + line.size() > options_.max_size) {
    if (auto err = Rotate()) return err;
  }
  size_t written = 0;
  norvex::Status err = file_->Write(line, written);
  // A partly written line still takes its room in the file.
  size_ += written;
  return err;
}

// The first line of a run rotates when it would reach the maximum; later lines
// only when they would pass it.
norvex::Status FileWriter::OpenExistingOrNew(size_t line_size) {
  cleaner_->Request();
  auto status = platform::Stat(options_.path);
  if (!status) {
    if (platform::IsNotExist(status.error())) return OpenNew();
    return norvex::MakeError("error getting log file info: " + status.error().message,
                             status.error().code);
  }
  if (status->size + line_size >= options_.max_size) return Rotate();
  auto file = platform::OpenAppend(options_.path);
  // A file we may not append to (read-only, say) is moved aside instead.
  if (!file) return OpenNew();
  file_ = std::move(*file);
  size_ = status->size;
  return std::nullopt;
}

norvex::Status FileWriter::Rotate() {
  if (file_) {
    (void)file_->Close();
    file_.reset();
  }
  if (auto err = OpenNew()) return err;
  cleaner_->Request();
  return std::nullopt;
}

// Moves an existing log file to its backup name and begins an empty one with
// the same permission bits.
norvex::Status FileWriter::OpenNew() {
  const std::string folder = platform::DirName(options_.path);
  if (!folder.empty()) {
    if (auto err = platform::MakeDirectories(folder, kDirPermissions))
      return norvex::MakeError("can't make directories for new logfile: " + err->message, err->code);
  }
  uint32_t permissions = kNewFilePermissions;
  if (auto status = platform::Stat(options_.path)) {
    permissions = status->permissions;
    const std::string base = platform::BaseName(options_.path);
    const std::string backup = options_.path.substr(0, options_.path.size() - base.size()) +
                               BackupName(base, options_.now ? options_.now() : platform::Now());
    if (auto err = platform::Rename(options_.path, backup))
      return norvex::MakeError("can't rename log file: " + err->message, err->code);
  }
  auto file = platform::CreateTruncate(options_.path, permissions);
  if (!file)
    return norvex::MakeError("can't open new logfile: " + file.error().message, file.error().code);
  file_ = std::move(*file);
  size_ = 0;
  return std::nullopt;
}

}  // namespace logger
