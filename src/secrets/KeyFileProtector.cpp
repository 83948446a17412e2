/*
 * Encrypts and decrypts short secrets with AES-256-GCM under one 32-byte key that lives in its own
 * file. Protect fetches the key with Key(true), which reads the file or, when it is missing, makes
 * and writes a fresh random key. Unprotect only uses Key(false), so decrypting never creates a
 * key. The stored text is kTag followed by Base64 of nonce, cipher text and tag. For example, a
 * 5-byte secret gives 12 + 5 + 16 = 33 bytes, 44 Base64 characters, 52 characters with the tag.
 */
#include "KeyFileProtector.h"

#include "support/Base64.h"
#include "support/FileUtil.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace valdrin {

namespace {

// AES-256 key length in bytes; Key accepts a key file only when it holds exactly this many bytes.
constexpr int kKeySize = 32;
// GCM nonce length; a fresh random nonce is drawn for every Protect call and stored in front of
// the cipher text.
constexpr int kNonceSize = 12;
// Length of the GCM authentication tag, which is stored after the cipher text and checked by
// Unprotect before any plain text is returned.
constexpr int kTagSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Creates the key file only if no file exists yet, with mode 0600. On a short write or a failed
// fsync the half-written file is removed, so a later Key call never finds a key of the wrong size.
bool WriteNewKeyFile(const std::string& path, const std::string& key) {
    EnsureDirectory(FolderOf(path));
    // O_EXCL makes the open fail when the file already exists, so two processes cannot both write
    // a key; the loser gets false and rereads the winner's key.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool ok = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) ::unlink(path.c_str());
    return ok;
}

}  // namespace

// Returns the stored key, or with `create` makes a new one when no file can be read. A file that
// is present is accepted only with no group or other permission bits and a length of exactly 32
// bytes: mode 0644 gives 0644 & 077 = 044 and is refused, 0600 gives 0 and passes.
std::optional<std::string> TKeyFileProtector::Key(bool create) const {
    if (const auto key = ReadWholeFile(keyFilePath_, kKeySize + 1)) {
        struct stat st {};
        // A key file that others can read protects nothing.
        if (::stat(keyFilePath_.c_str(), &st) != 0 || (st.st_mode & 077) != 0) return std::nullopt;
        // A file of any other length, empty or overlong, yields no key rather than a truncated or
        // padded one.
        if (key->size() == kKeySize) return key;
        return std::nullopt;
    }
    if (!create) return std::nullopt;
    std::string key(kKeySize, '\0');
    // The new key comes from the OpenSSL random generator; if that fails, no file is written.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), kKeySize) != 1) return std::nullopt;
    if (!WriteNewKeyFile(keyFilePath_, key)) {
        // Another process may have created it first.
        const auto existing = ReadWholeFile(keyFilePath_, kKeySize + 1);
        if (existing && existing->size() == kKeySize) return existing;
        return std::nullopt;
    }
    return key;
}

// Prefix test: rfind with a start position of 0 can only match at offset 0.
bool TKeyFileProtector::IsProtected(const std::string& stored) const { return stored.rfind(kTag, 0) == 0; }

// An empty secret is returned as an empty string without the tag, so IsProtected is false for it
// and no key file is created for it.
std::optional<std::string> TKeyFileProtector::Protect(const std::string& secret) const {
    if (secret.empty()) return std::string();
    const auto key = Key(true);
    if (!key) return std::nullopt;
    unsigned char nonce[kNonceSize];
    if (RAND_bytes(nonce, kNonceSize) != 1) return std::nullopt;
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // GCM produces exactly one cipher byte for each plain byte, so the buffer is sized to the
    // secret.
    std::string cipher(secret.size(), '\0');
    int len = 0;
    unsigned char tag[kTagSize];
    // Any failing step, including a missing context, ends with nullopt. EncryptFinal gets no
    // output buffer because GCM has nothing left to flush; the tag can only be fetched after that
    // final call.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                                   reinterpret_cast<const unsigned char*>(key->data()), nonce) != 1 ||
        EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(cipher.data()), &len,
                          reinterpret_cast<const unsigned char*>(secret.data()), static_cast<int>(secret.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), nullptr, &len) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag) != 1)
        return std::nullopt;
    // Layout nonce | cipher | tag, which Unprotect splits again by the fixed nonce and tag sizes.
    const std::string blob = std::string(reinterpret_cast<char*>(nonce), kNonceSize) + cipher +
                             std::string(reinterpret_cast<char*>(tag), kTagSize);
    return std::string(kTag) + Base64Encode(blob);
}

// Reverses Protect. It returns nullopt for text without the tag, bad Base64, a blob too short to
// hold nonce and tag, a missing key, or a tag that does not match.
std::optional<std::string> TKeyFileProtector::Unprotect(const std::string& stored) const {
    if (!IsProtected(stored)) return std::nullopt;
    const auto blob = Base64Decode(stored.substr(std::string(kTag).size()));
    // At least 28 bytes are needed. This keeps cipherSize at zero or above: a 28-byte blob
    // decrypts to an empty string.
    if (!blob || blob->size() < static_cast<std::size_t>(kNonceSize + kTagSize)) return std::nullopt;
    const auto key = Key(false);
    if (!key) return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(blob->data());
    const int cipherSize = static_cast<int>(blob->size()) - kNonceSize - kTagSize;
    std::string plain(static_cast<std::size_t>(cipherSize), '\0');
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int len = 0;
    unsigned char tag[kTagSize];
    // The tag is the last kTagSize bytes; the cipher text lies between the nonce and the tag.
    std::copy(bytes + kNonceSize + cipherSize, bytes + blob->size(), tag);
    // The nonce is read straight from the start of the blob. The expected tag must be set before
    // DecryptFinal, which fails when the key or any stored byte differs from what Protect used.
    if (!ctx ||
        EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, reinterpret_cast<const unsigned char*>(key->data()),
                           bytes) != 1 ||
        EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len, bytes + kNonceSize,
                          cipherSize) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), nullptr, &len) != 1)
        return std::nullopt;
    // Reached only after the tag check passed, so the plain text is authenticated.
    return plain;
}

}  // namespace valdrin
