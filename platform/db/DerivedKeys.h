#pragma once
// The raw key of a catalogue file, derived from its password and the salt in
// its first bytes once per run: every later opening of a file with that salt
// hands SQLCipher the key itself and skips the key derivation, which costs
// milliseconds each time. The build makes the catalogue files with one salt,
// so that start-up derives one key for all of them. No Qt here.
#include <optional>
#include <string>

namespace Dao {

// Key-derivation rounds of the catalogue files.
inline constexpr int kKdfIterations = 4000;

// "x'<key><salt>'" for PRAGMA key, or nothing when the file has no salt to
// read (missing, shorter than a salt) and the password must be given.
std::optional<std::string> RawKeyFor(const std::string& path, const std::string& password);
// The same for a salt of SQLCipher's 16 bytes; a file made with it takes
// that salt. Nothing for a salt of another length.
std::optional<std::string> RawKeyWithSalt(const std::string& password, const std::string& salt);

} // namespace Dao
