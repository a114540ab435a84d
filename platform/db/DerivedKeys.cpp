/*
 * Turns a password and a salt into the raw key text that SQLCipher accepts. RawKeyFor reads the
 * salt from the file's start and passes it to RawKeyWithSalt, which gets the key from one
 * process-wide Memo and formats it. Failures to read a salt or derive a key travel up as an empty
 * optional, while exceptions pass through.
 */
#include "DerivedKeys.h"

#include <openssl/evp.h>

#include <array>
#include <exception>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <utility>

namespace Dao {
namespace {

constexpr std::size_t kSaltBytes = 16;  // SQLCipher's salt, the file's first bytes
constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kRemembered = 16;  // a handful of catalogue files per run

std::optional<std::string> SaltOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string salt(kSaltBytes, '\0');
    // A missing file and one shorter than 16 bytes both fail this read.
    if (!in.read(salt.data(), static_cast<std::streamsize>(salt.size()))) return std::nullopt;
    return salt;
}

std::string Hex(const std::string& bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // Where char is signed, bytes from 0x80 up would give negative indexes. Through the cast,
        // 0xA7 picks digits 10 and 7, "A7".
        const auto b = static_cast<unsigned char>(c);
        out += kDigits[b >> 4];
        out += kDigits[b & 0x0F];
    }
    return out;
}

// As SQLCipher derives it from a password: PBKDF2 with HMAC-SHA1.
std::optional<std::string> Derive(const std::string& password, const std::string& salt)
{
    std::array<unsigned char, kKeyBytes> key{};
    const int ok = PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()),
                                          reinterpret_cast<const unsigned char*>(salt.data()),
                                          static_cast<int>(salt.size()), kKdfIterations,
                                          static_cast<int>(key.size()), key.data());
    if (ok != 1) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(key.data()), key.size());
}

// Keys by password and salt, each derived once: the catalogue workers open
// files side by side, and files of one salt wait for the first to derive it.
class Memo {
public:
    using Key = std::optional<std::string>;

    // The lock covers only the map look-up, and the derivation runs outside it, so callers with
    // different salts do not hold each other up.
    Key Of(const std::string& password, const std::string& salt)
    {
        std::promise<Key> mine;
        std::shared_future<Key> key;
        bool deriving = false;
        {
            const std::lock_guard lock(mutex_);
            std::pair<std::string, std::string> at(password, salt);
            const auto it = keys_.find(at);
            if (it != keys_.end()) {
                key = it->second;
            } else {
                // At 16 entries a new pair empties the whole map. Callers still waiting hold their
                // own copy of the shared future, so they lose nothing; a dropped key is derived
                // again when next asked for.
                if (keys_.size() >= kRemembered) keys_.clear();
                key = mine.get_future().share();
                keys_.emplace(std::move(at), key);
                deriving = true;
            }
        }
        if (!deriving) return key.get();  // derived, or being derived, by another
        try {
            mine.set_value(Derive(password, salt));
        } catch (...) {
            // The exception goes to the waiting callers too, and the entry stays in the map, so
            // later calls get the same outcome until the map is cleared.
            mine.set_exception(std::current_exception());
        }
        return key.get();
    }

private:
    std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, std::shared_future<Key>> keys_;
};

Memo& Remembered()
{
    static Memo memo;
    return memo;
}

} // namespace

std::optional<std::string> RawKeyWithSalt(const std::string& password, const std::string& salt)
{
    if (salt.size() != kSaltBytes) return std::nullopt;
    const std::optional<std::string> key = Remembered().Of(password, salt);
    if (!key) return std::nullopt;
    // 32 key bytes and 16 salt bytes make 64 + 32 = 96 hex digits between the quotes.
    return "x'" + Hex(*key) + Hex(salt) + "'";
}

std::optional<std::string> RawKeyFor(const std::string& path, const std::string& password)
{
    const std::optional<std::string> salt = SaltOf(path);
    if (!salt) return std::nullopt;
    return RawKeyWithSalt(password, *salt);
}

} // namespace Dao
