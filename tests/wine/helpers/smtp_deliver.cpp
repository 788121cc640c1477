// Delivers one message with smtp::DeliverMessage and prints "ok" or the
// error text on standard output (exit status 0 or 1).
//   smtp_deliver.exe --host H --port P [--user U] [--implicit-tls]
//                    --from F [--to T]... --text-file FILE
// The password comes from the environment variable NORVEX_SMTP_PASSWORD, so
// it never shows in a process list.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/platform.h"
#include "smtp/smtp.h"

int main(int argc, char** argv) {
  auto args = platform::CommandLineArgs(argc, argv);
  smtp::DeliverySettings settings;
  smtp::Message message;
  std::string text_file;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> std::string { return i + 1 < args.size() ? args[++i] : std::string(); };
    if (a == "--host") settings.host = value();
    else if (a == "--port") settings.port = std::stoll(value());
    else if (a == "--user") settings.username = value();
    else if (a == "--implicit-tls") settings.implicit_tls = true;
    else if (a == "--from") message.from = value();
    else if (a == "--to") message.to.push_back(value());
    else if (a == "--text-file") text_file = value();
    else {
      std::fprintf(stderr, "smtp_deliver: unknown argument %s\n", a.c_str());
      return 2;
    }
  }
  settings.password = platform::GetEnv("NORVEX_SMTP_PASSWORD").value_or("");
  if (!text_file.empty()) {
    std::ifstream in(text_file, std::ios::binary);
    message.text.assign(std::istreambuf_iterator<char>(in), {});
  }
  norvex::Status st = smtp::DeliverMessage(settings, message);
  std::string out = st ? st->message : "ok";
  (void)platform::WriteStdout(out + "\n");
  return st ? 1 : 0;
}
