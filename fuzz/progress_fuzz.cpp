// The progress file: decoding never goes wrong, and what it gives encodes
// and decodes to the same record.

#include <cstring>

#include "core/latestEventId.h"
#include "fuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  core::LatestEventId id{7, 11};
  (void)core::DecodeLatestEventId(fuzz::Text(data, size), id);

  const std::string encoded = core::EncodeLatestEventId(id);
  core::LatestEventId again;
  FUZZ_CHECK(!core::DecodeLatestEventId(encoded, again));
  FUZZ_CHECK(again == id);

  // Any record, taken from the input's bytes, survives the file's form.
  if (size >= 16) {
    core::LatestEventId raw;
    std::memcpy(&raw.MdEventId, data, 8);
    std::memcpy(&raw.EventId, data + 8, 8);
    core::LatestEventId back;
    FUZZ_CHECK(!core::DecodeLatestEventId(core::EncodeLatestEventId(raw), back));
    FUZZ_CHECK(back == raw);
  }
  return 0;
}
