// The mailbox parser and the quoter that shows refused values. An address it
// accepts goes into "MAIL FROM:<...>" as it stands, so it must not carry a
// line break or a NUL.

#include "fuzzSupport.h"
#include "base/text.h"
#include "smtp/address.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  auto address = smtp::ParseMailbox(text);
  if (address) {
    FUZZ_CHECK(address->find('@') != std::string::npos);
    FUZZ_CHECK(address->find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos);
  }
  const std::string quoted = norvex::Quote(text);
  FUZZ_CHECK(quoted.size() >= 2 && quoted.front() == '"' && quoted.back() == '"');
  FUZZ_CHECK(fuzz::ValidUtf8(quoted));
  return 0;
}
