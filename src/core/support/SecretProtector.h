#pragma once

#include <optional>
#include <string>

namespace valdrin {

// Turns a stored password into a form that only the same user can turn back.
class TSecretProtector {
public:
    virtual ~TSecretProtector() = default;
    // The protected form of `secret`; empty text stays empty. std::nullopt
    // when the secret cannot be protected (then it must not be stored at all).
    virtual std::optional<std::string> Protect(const std::string& secret) const = 0;
    // Whether `stored` is in the protected form (else it is a clear password
    // of an older file).
    virtual bool IsProtected(const std::string& stored) const = 0;
    // The secret of a protected form; std::nullopt when it cannot be opened
    // (another user's key, damaged text).
    virtual std::optional<std::string> Unprotect(const std::string& stored) const = 0;
};

}  // namespace valdrin
