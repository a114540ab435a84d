#pragma once
// The raw key of a catalogue file, derived from its password and the salt in
// its first bytes once per run: every later opening of a file with that salt
// hands SQLCipher the key itself and skips the key derivation, which costs
// milliseconds each time. No Qt here.
#include <optional>
#include <string>

namespace Dao {

// Key-derivation rounds of the catalogue files.
inline constexpr int kKdfIterations = 4000;

// "x'<key><salt>'" for PRAGMA key, or nothing when the file has no salt to
// read (missing, shorter than a salt) and the password must be given.
std::optional<std::string> RawKeyFor(const std::string& path, const std::string& password);

} // namespace Dao
