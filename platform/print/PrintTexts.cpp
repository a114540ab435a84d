// The program's strings of the texts the reports draw: one string a text,
// asked for by every thread's recorder as it first meets the text. Cut in
// shards by the text's hash, each with its own lock; a recorder asks here
// only for texts its own table lacks, so the locks are seldom taken.
#include "PrintTexts.h"

#include <array>
#include <mutex>
#include <unordered_map>

namespace {

// A shard this large is emptied: memory stays flat however many texts the
// program draws (strings handed out live on with their holders).
constexpr size_t kShardLimit = 4096;

struct Shard {
    std::mutex mutex;
    std::unordered_map<std::string, QString> texts;
};

std::array<Shard, 16>& Shards()
{
    static std::array<Shard, 16> shards;
    return shards;
}

} // namespace

QString PrintTexts::Interned(std::string_view text, uint64_t hash)
{
    Shard& shard = Shards()[(hash >> 60) & 15];
    std::lock_guard lock(shard.mutex);
    const auto it = shard.texts.find(std::string(text));
    if (it != shard.texts.end()) return it->second;
    if (shard.texts.size() >= kShardLimit) shard.texts.clear();
    QString made = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    shard.texts.emplace(std::string(text), made);
    return made;
}
