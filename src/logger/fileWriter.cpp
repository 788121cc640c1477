// Placeholder: appends without rotation. Replaced by the rotating writer.
#include "logger/fileWriter.h"

#include <cstdio>
#include <mutex>

namespace logger {

struct FileWriter::Impl {
  FileWriterOptions options;
  std::mutex mu;
};

FileWriter::FileWriter(FileWriterOptions options) : impl_(new Impl{std::move(options), {}}) {}
FileWriter::~FileWriter() = default;

norvex::Status FileWriter::Write(std::string_view line) {
  std::lock_guard lock(impl_->mu);
  FILE* f = std::fopen(impl_->options.path.c_str(), "ab");
  if (!f) return norvex::MakeError("can't open new logfile: " + impl_->options.path);
  std::fwrite(line.data(), 1, line.size(), f);
  std::fclose(f);
  return std::nullopt;
}

}  // namespace logger
