/*
 * Keeps track of Input's position in the text. Refill counts the line feeds of the finished piece
 * before it pulls the next one. Where adds the line feeds of the current piece up to the byte at
 * hand.
 */
#include "core/jsonReader.h"

#include <cstring>

#include <fmt/format.h>

namespace core::json {

int Input::Refill() {
  if (done_) return -1;
  for (const char* c = begin_;
       c != end_ && (c = static_cast<const char*>(std::memchr(c, '\n', end_ - c))); ++c)
    ++lines_, lastBreak_ = static_cast<int64_t>(base_ + (c - begin_));
  base_ += static_cast<uint64_t>(end_ - begin_);
  std::string_view piece = pull_();
  p_ = begin_ = end_ = piece.data();
  if (piece.empty()) {
    done_ = true;
    return -1;
  }
  end_ = p_ + piece.size();
  return static_cast<unsigned char>(*p_);
}

std::string Input::Where() const {
  uint64_t lines = lines_;
  int64_t lastBreak = lastBreak_;
  for (const char* c = begin_; c != p_; ++c)
    if (*c == '\n') ++lines, lastBreak = static_cast<int64_t>(base_ + (c - begin_));
  // Columns count from 1: before any line feed lastBreak is -1, so offset 6 on the first line is
  // column 7.
  const int64_t at = static_cast<int64_t>(base_ + (p_ - begin_));
  return fmt::format("line {}, column {}", lines + 1, at - lastBreak);
}

}  // namespace core::json
