/*
 * Seals and opens protected task files with libsodium. SealTaskFile writes the signature line,
 * then a version byte, a random salt and nonce, and the body encrypted under a key that Argon2id
 * derives from the password, with the signature line and version bound in as associated data.
 * UnsealTaskFile checks the signature, the length and the version byte, derives the key again from
 * the stored salt and decrypts. Both call EnsureSodium first, and the derived key is zeroed once
 * it has been used.
 */
#include "tasks/protection.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace truvex {
namespace {

constexpr unsigned char kVersion = 1;  // Argon2id with the interactive limits below
constexpr size_t kSaltSize = crypto_pwhash_SALTBYTES;
constexpr size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kKeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// The header is the version byte, the salt and the nonce; the tag follows the ciphertext.
constexpr size_t kHeaderSize = 1 + kSaltSize + kNonceSize;

void EnsureSodium() {
  // sodium_init runs once, through the static local; a failed status is kept, so every later call
  // throws again.
  static const int status = sodium_init();
  if (status < 0) throw std::runtime_error("libsodium could not be initialised");
}

std::string SignatureLine() {
  return std::string(kSealedSignature) + "\r\n";
}

// The signature line and the version byte are authenticated with the body.
std::string AssociatedData() {
  // The constant kVersion is used, not the file's byte: the signature, CR LF and that one byte.
  return SignatureLine() + static_cast<char>(kVersion);
}

// Key of a password and salt; false when the memory for Argon2id is not available.
bool DeriveKey(std::string_view password, const unsigned char* salt,
               std::array<unsigned char, kKeySize>& key) {
  // Both sides must use the same limits and algorithm, or the keys differ and the body does not
  // open; a nonzero return is taken as a lack of memory.
  return crypto_pwhash(key.data(), key.size(), password.data(), password.size(), salt,
                       crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                       crypto_pwhash_ALG_ARGON2ID13) == 0;
}

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

bool IsSealedFile(std::string_view fileBytes) {
  // substr clamps, so input shorter than the signature line simply compares unequal.
  return fileBytes.substr(0, kSealedSignature.size() + 2) == SignatureLine();
}

std::string SealTaskFile(std::string_view plainBody, std::string_view password) {
  EnsureSodium();
  std::string file = SignatureLine();
  const size_t bodyStart = file.size();
  // Room for the header, the body and the tag is taken in advance; the ciphertext is written
  // straight after the header.
  file.resize(bodyStart + kHeaderSize + plainBody.size() + kTagSize);
  auto* out = reinterpret_cast<unsigned char*>(file.data()) + bodyStart;
  out[0] = kVersion;
  unsigned char* salt = out + 1;
  unsigned char* nonce = salt + kSaltSize;
  randombytes_buf(salt, kSaltSize);
  randombytes_buf(nonce, kNonceSize);
  std::array<unsigned char, kKeySize> key{};
  // The key has not been derived yet here, so there is nothing to wipe before the throw.
  if (!DeriveKey(password, salt, key)) throw std::runtime_error("no memory for key derivation");
  const std::string associated = AssociatedData();
  unsigned long long sealedSize = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(out + kHeaderSize, &sealedSize, Bytes(plainBody),
                                             plainBody.size(), Bytes(associated), associated.size(),
                                             nullptr, nonce, key.data());
  sodium_memzero(key.data(), key.size());
  // Trims the string to the header plus the size the call reports (the body plus its tag).
  file.resize(bodyStart + kHeaderSize + sealedSize);
  return file;
}

std::optional<std::string> UnsealTaskFile(std::string_view fileBytes, std::string_view password) {
  EnsureSodium();
  if (!IsSealedFile(fileBytes)) return std::nullopt;
  const std::string_view body = fileBytes.substr(kSealedSignature.size() + 2);
  // A body shorter than header plus tag cannot hold even an empty ciphertext; this check also
  // stops the subtraction below from wrapping.
  if (body.size() < kHeaderSize + kTagSize || static_cast<unsigned char>(body[0]) != kVersion) {
    return std::nullopt;
  }
  const unsigned char* salt = Bytes(body) + 1;
  const unsigned char* nonce = salt + kSaltSize;
  std::array<unsigned char, kKeySize> key{};
  if (!DeriveKey(password, salt, key)) return std::nullopt;
  const std::string associated = AssociatedData();
  const std::string_view sealed = body.substr(kHeaderSize);
  // The buffer is the ciphertext's length minus the tag.
  std::string plain(sealed.size() - kTagSize, '\0');
  unsigned long long plainSize = 0;
  const int status = crypto_aead_xchacha20poly1305_ietf_decrypt(
      reinterpret_cast<unsigned char*>(plain.data()), &plainSize, nullptr, Bytes(sealed),
      sealed.size(), Bytes(associated), associated.size(), nonce, key.data());
  sodium_memzero(key.data(), key.size());
  // A wrong password and a damaged byte both end here, in the same way.
  if (status != 0) return std::nullopt;
  plain.resize(plainSize);
  return plain;
}

void WipeBuffer(std::string& buffer) {
  // Zeroes the whole buffer before clear drops its contents.
  if (!buffer.empty()) sodium_memzero(buffer.data(), buffer.size());
  buffer.clear();
}

}  // namespace truvex
