#include "smtp/heloName.h"

#include <algorithm>

#include "base/text.h"

namespace smtp {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetDig(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// Four decimal numbers up to 255, joined by dots.
bool IsIpv4(std::string_view text) {
  for (int part = 0; part < 4; ++part) {
    if (part != 0) {
      if (text.empty() || text[0] != '.') return false;
      text.remove_prefix(1);
    }
    size_t n = 0;
    int value = 0;
    while (n < text.size() && n < 3 && IsDigit(text[n])) value = value * 10 + (text[n++] - '0');
    if (n == 0 || value > 255) return false;
    text.remove_prefix(n);
  }
  return text.empty();
}

// Hex groups of one to four digits joined by single colons, counted into
// `groups`; the empty text has none.
bool CountHexGroups(std::string_view text, int& groups) {
  if (text.empty()) return true;
  for (size_t start = 0;;) {
    const size_t end = std::min(text.find(':', start), text.size());
    if (end == start || end - start > 4) return false;
    for (size_t i = start; i < end; ++i) {
      if (!IsHexDigit(text[i])) return false;
    }
    ++groups;
    if (end == text.size()) return true;
    start = end + 1;
  }
}

// Eight groups of one to four hex digits, the last two of which may be
// written as an IPv4 address; one "::" stands for two or more zero groups.
bool IsIpv6(std::string_view text) {
  int groups = 0;
  const size_t last_colon = text.rfind(':');
  if (last_colon == std::string_view::npos) return false;
  if (std::string_view tail = text.substr(last_colon + 1); tail.find('.') != std::string_view::npos) {
    if (!IsIpv4(tail)) return false;
    groups = 2;
    // Keep the colon when it belongs to a "::", drop it when it only
    // separates the IPv4 part.
    const bool gap_before = last_colon > 0 && text[last_colon - 1] == ':';
    text = text.substr(0, gap_before ? last_colon + 1 : last_colon);
    if (!gap_before && text.empty()) return false;
  }
  const size_t gap = text.find("::");
  if (gap == std::string_view::npos) return CountHexGroups(text, groups) && groups == 8;
  if (text.find("::", gap + 1) != std::string_view::npos) return false;
  return CountHexGroups(text.substr(0, gap), groups) && CountHexGroups(text.substr(gap + 2), groups) &&
         groups <= 6;
}

}  // namespace

std::string HeloNameProblem(std::string_view name) {
  for (char c : name) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7f) return "control character in the name";
    if (b == ' ') return "blank in the name";
    if (b > 0x7f) return "character outside ASCII in the name";
  }
  if (name.size() > 255) return "longer than 255 characters";
  if (name.starts_with('[')) {
    if (!name.ends_with(']')) return "address literal without its closing bracket";
    std::string_view inner = name.substr(1, name.size() - 2);
    if (norvex::LowerAscii(inner.substr(0, 5)) == "ipv6:") {
      return IsIpv6(inner.substr(5)) ? "" : "not an IPv6 address";
    }
    return IsIpv4(inner) ? "" : "not an IPv4 address (or \"IPv6:\" and an IPv6 address)";
  }
  for (size_t start = 0; start <= name.size();) {
    const size_t end = std::min(name.find('.', start), name.size());
    const std::string_view label = name.substr(start, end - start);
    if (label.empty()) return "empty label";
    if (label.size() > 63) return "label longer than 63 characters";
    if (!std::all_of(label.begin(), label.end(), [](char c) { return IsLetDig(c) || c == '-'; })) {
      return "only letters, digits, hyphens and dots make a domain name";
    }
    if (label.front() == '-' || label.back() == '-') return "label starts or ends with a hyphen";
    start = end + 1;
  }
  return "";
}

}  // namespace smtp
