#include "core/maskSecrets.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/configParser.h"
#include "core/oauth2.h"
#include "base/base64.h"

namespace core {
namespace {

constexpr std::string_view kMask = "********";
// Shorter pieces of a key's text are too common to mask on their own.
constexpr size_t kMinKeyPiece = 16;

void Mask(std::string& text, const std::string& secret) {
  if (secret.empty()) return;
  for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + kMask.size()))
    text.replace(at, secret.size(), kMask);
}

// The service account's private key as the key file holds it (JSON, line
// ends escaped) and as it is used, and each of its base64 lines.
void AddKeyPieces(std::vector<std::string>& secrets, const std::string& path) {
  auto key = oauth2::ReadKeyFile(path);
  if (!key) return;
  const std::string& pem = key->private_key;
  secrets.push_back(pem);
  std::string escaped;
  for (char c : pem) escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
  secrets.push_back(escaped);
  size_t start = 0;
  while (start < pem.size()) {
    size_t lf = pem.find('\n', start);
    if (lf == std::string::npos) lf = pem.size();
    std::string line = pem.substr(start, lf - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= kMinKeyPiece && !line.starts_with("-----")) secrets.push_back(line);
    start = lf + 1;
  }
}

}  // namespace

std::string MaskSecrets(std::string text, const MailConfiguration& config) {
  const std::string user = config.GetText("smtp.auth.username");
  const std::string password = config.GetText("smtp.auth.password");
  std::vector<std::string> secrets;
  if (!password.empty()) {
    secrets.push_back(password);
    secrets.push_back(norvex::Base64Encode(password));  // LOGIN
    secrets.push_back(norvex::Base64Encode(std::string("\0", 1) + user + std::string("\0", 1) + password));
  }
  const std::string client_secret = config.GetText("smtp.oauth2.client_secret");
  if (!client_secret.empty()) {
    secrets.push_back(client_secret);
    secrets.push_back(oauth2::FormEncode(client_secret));
  }
  if (const std::string key_file = config.GetText("smtp.oauth2.key_file"); !key_file.empty()) {
    AddKeyPieces(secrets, key_file);
  }
  for (const std::string& token : oauth2::ProcessTokens().KnownTokens()) {
    secrets.push_back(token);
    secrets.push_back(
        norvex::Base64Encode("user=" + user + "\x01" "auth=Bearer " + token + "\x01\x01"));
  }
  // The longest first, so that a form holding another is masked whole.
  std::sort(secrets.begin(), secrets.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& secret : secrets) Mask(text, secret);
  return text;
}

}  // namespace core
