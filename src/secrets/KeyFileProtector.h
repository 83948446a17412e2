#pragma once

#include "support/SecretProtector.h"

#include <string>

namespace valdrin {

// Protects secrets with AES-256-GCM under a random per-user key kept in a key
// file (mode 0600) in the application-data folder. The stored form is the
// tag "vdfsec1:" followed by Base64 of nonce, cipher text and GCM tag.
class TKeyFileProtector final : public TSecretProtector {
public:
    static constexpr const char* kTag = "vdfsec1:";

    explicit TKeyFileProtector(std::string keyFilePath) : keyFilePath_(std::move(keyFilePath)) {}

    std::optional<std::string> Protect(const std::string& secret) const override;
    bool IsProtected(const std::string& stored) const override;
    std::optional<std::string> Unprotect(const std::string& stored) const override;

private:
    // The key, created on first use; std::nullopt when it cannot be had.
    std::optional<std::string> Key(bool create) const;

    std::string keyFilePath_;
};

}  // namespace valdrin
