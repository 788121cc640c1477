// SMTP replies: one delivery against a server whose every byte comes from the
// input. The first byte picks the size of the reads (so lines split anywhere)
// and whether the client has credentials to offer; the rest is the server's.

#include "fakeNet.h"
#include "fuzzSupport.h"
#include "smtp/smtp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t options = data[0];
  fuzz::SetServerScript(fuzz::Text(data + 1, size - 1), (options & 0x3F) + 1);

  smtp::DeliverySettings settings;
  settings.host = "127.0.0.1";
  settings.port = options & 0x80 ? 465 : 25;
  if (options & 0x40) {
    settings.username = "user";
    settings.password = "secret";
    settings.implicit_tls = settings.port == 465;
  }
  const smtp::Message message{"Sender <a@example.com>", {"b@example.com", "c@example.com"},
                              "Subject: x\r\n\r\n.line\r\nlast"};
  (void)smtp::DeliverMessage(settings, message);
  return 0;
}
