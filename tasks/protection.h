#pragma once
// Password protection of control-task files: "signature line, CR LF, sealed body".
//
// The sealed body is a version byte, the Argon2id salt, the XChaCha20-Poly1305 nonce and the
// ciphertext with its tag. The key comes from the password; the password itself is never
// stored, and the opened text exists in memory only. A wrong password and a damaged byte look
// the same: the body does not open.

#include <optional>
#include <string>
#include <string_view>

namespace truvex {

// The first line of a protected file (no CR, LF or end-of-text byte in it).
inline constexpr std::string_view kSealedSignature = "Truvex protected control-task file";

// Whether file bytes begin with the signature line and its CR LF.
bool IsSealedFile(std::string_view fileBytes);

// The whole protected file for a plain body; `password` must not be empty. Each call draws a
// new salt and nonce, so two seals of one body differ.
std::string SealTaskFile(std::string_view plainBody, std::string_view password);

// The plain body of a protected file; empty when the password is wrong, any byte is damaged
// or the bytes are not a protected file.
std::optional<std::string> UnsealTaskFile(std::string_view fileBytes, std::string_view password);

// Overwrites a buffer that held opened text or a password before it is released.
void WipeBuffer(std::string& buffer);

}  // namespace truvex
