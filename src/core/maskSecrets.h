#pragma once
// Secrets out of failure texts. A server's or a provider's refusal may quote
// what it was sent, and log lines, the console and the status file are read
// by more eyes than the configuration.

#include <string>

namespace core {

class MailConfiguration;

// `text` with every secret of the mail path masked: the password and the
// forms AUTH PLAIN and LOGIN send it in, the client secret, the service
// account's private key, and the access tokens with the XOAUTH2 form they
// are sent in.
std::string MaskSecrets(std::string text, const MailConfiguration& config);

}  // namespace core
