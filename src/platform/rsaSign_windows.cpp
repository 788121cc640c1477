#include "platform/rsaSign.h"

namespace platform {

norvex::Result<std::string> SignRs256(std::string_view pem_key, std::string_view) {
  auto der = Pkcs8DerFromPem(pem_key);
  if (!der) return std::unexpected(der.error());
  return norvex::Fail("RS256: not built yet");
}

}  // namespace platform
