/*
 * Turns a store's text into values in memory and back, merging in what another writer left and
 * saving a damaged text before replacing it. valuesOf judges a text by its state; opened takes the
 * result whole, while heard and write lay it between the values known and those in unwritten_. A
 * write reads, merges, checks the size, keeps a damaged text aside and only then replaces, so
 * stopping at an early step leaves the stored text and unwritten_ as they were. report and
 * lostAtExit turn the outcome into messages.
 */
#include "engine/store/StorePolicy.h"

#include <cstdint>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

std::string lines(unsigned long long count) { return std::to_string(count) + (count == 1 ? " line" : " lines"); }

std::string tooLargeMessage(const std::string& shown, unsigned long long size) {
    return "store " + shown + " is " + std::to_string(size) + " bytes, more than the " +
           std::to_string(kLargestStoreFile) +
           " a store may be: it is not read, and is kept aside before the store is next written";
}

}  // namespace

std::string storeTextHash(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        // The cast matters where char is signed: a byte above 127 would otherwise be sign-extended
        // and flip the upper bits of the hash too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    // 16 hex digits and the closing zero; %016llx pads a small hash with leading zeros, so the
    // length is constant.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// With base "s" and stamp "T", attempts 0, 1 and 2 give "s.bad", "s.bad-T" and "s.bad-T-2".
std::string keptAsideName(const std::string& base, int attempt, const std::string& stamp) {
    if (attempt == 0) return base + ".bad";
    if (attempt == 1) return base + ".bad-" + stamp;
    return base + ".bad-" + stamp + "-" + std::to_string(attempt);
}

// The clock is held by reference, so it must outlive the core.
StoreCore::StoreCore(StoreRules rules, LogLine log, StoreClock& clock)
    : rules_(std::move(rules)), log_(std::move(log)), clock_(clock) {}

void StoreCore::log(const std::string& line) const {
    // Calling an empty std::function throws, so a store without a log stays silent instead.
    if (log_) log_(line);
}

// `damaged` is set whether or not `say` is, since write needs the verdict without the messages.
std::map<std::string, int> StoreCore::valuesOf(const StoredText& text, bool& damaged, bool say) const {
    damaged = false;
    switch (text.state) {
        case StoredText::State::Missing: return {};
        case StoredText::State::TooLarge:
            damaged = true;
            if (say) log(tooLargeMessage(rules_.shownName, text.size));
            return {};
        // The whole lines that were read still give values, but `damaged` stays false: write stops
        // at this state before it would keep or replace anything.
        case StoredText::State::Refused: return parseStoreText(text.bytes).values;
        case StoredText::State::Read: break;
    }
    StoreText read = parseStoreText(text.bytes);
    damaged = read.problemLines > 0;
    // The values are a member of a local, which a plain return would copy; hence the move.
    if (!say) return std::move(read.values);
    for (const std::string& problem : read.problems) log(rules_.shownName + ":" + problem);
    if (read.problemLines > 0) {
        // The list of problems can be shorter than their count: with 25 bad lines and 10 listed,
        // the message adds "(the first 10 above)".
        const std::string shown = read.problemLines > read.problems.size()
                                      ? " (the first " + std::to_string(read.problems.size()) + " above)"
                                      : "";
        log("store " + rules_.shownName + ": " + lines(read.problemLines) + " not read as written" + shown + "; the " +
            rules_.holder + " is kept aside before the store is next written");
    }
    return std::move(read.values);
}

// Replaces values_ whole and leaves unwritten_ alone, so it belongs before the first set. The
// damage flag is dropped because write judges the text afresh.
void StoreCore::opened(const StoredText& text) {
    bool damaged = false;
    values_ = valuesOf(text, damaged, true);
}

void StoreCore::heard(const StoredText& text, bool say) {
    bool damaged = false;
    const std::map<std::string, int> stored = valuesOf(text, damaged, say);
    // With a=1, b=2 known, b=2 unwritten and a=5, b=7 in the text, the result is a=5, b=2.
    // unwritten_ is kept, so b still goes out with the next write.
    values_ = overlaidStoreValues(values_, stored, unwritten_);
}

void StoreCore::set(const std::string& key, int value) {
    // A non-null result is the reason for a refusal; null means the value was accepted.
    if (const char* problem = setStoreValue(values_, unwritten_, key, value))
        log("store " + rules_.shownName + ": key " + quotedExcerpt(key) + " refused (" + problem + ")");
}

// True means that the write may go on, not that a copy was made now: the text may be kept already,
// or the bound on copies reached.
bool StoreCore::keepAside(StoreStorage& storage, const StoredText& text, std::string& why) {
    const std::string identity = text.identity.empty() ? "hash:" + storeTextHash(text.bytes) : text.identity;
    if (keptAside_ == identity) return true;
    const char* what = text.state == StoredText::State::TooLarge ? "too large to read" : "with lines that could not be read";
    if (rules_.mostCopies > 0) {
        const auto copies = storage.keptCopies();
        for (const auto& [name, copy] : copies) {
            if (copy == text.bytes) {
                // Kept by an earlier run: once is enough.
                keptAside_ = identity;
                return true;
            }
        }
        if (copies.size() >= rules_.mostCopies) {
            // Remembered as if kept, so that retries for the same text do not log this again.
            keptAside_ = identity;
            log("store " + rules_.shownName + ": the " + rules_.holder + " as it was, " + what + ", is not kept: " +
                std::to_string(copies.size()) + " copies are kept already, the most a store keeps");
            return true;
        }
    }
    const std::string stamp = clock_.stamp();
    for (int attempt = 0; attempt < kKeptAsideNames; ++attempt) {
        const std::string name = keptAsideName(rules_.baseName, attempt, stamp);
        std::string failure;
        const int result = storage.keepAs(name, failure);
        // Only a taken name is worth another try; any other failure ends the loop with keptAside_
        // unchanged, so the next write tries to keep the text again.
        if (result == StoreStorage::kNameTaken) continue;
        if (result != 0) {
            why = failure;
            return false;
        }
        keptAside_ = identity;
        log("store " + rules_.shownName + ": the " + rules_.holder + " as it was, " + what + ", is kept as " +
            rules_.shownCopy + name);
        return true;
    }
    why = "File exists";  // as the last name tried said
    return false;
}

StoreCore::Attempt StoreCore::write(StoreStorage& storage) {
    Attempt attempt;
    // The text as it is now: another writer may have written it since we read it.
    const StoredText text = storage.read();
    if (text.state == StoredText::State::Refused) {
        attempt.result = Result::Refused;
        attempt.failure = text.why;
        return attempt;
    }
    bool damaged = false;
    // Silent, or every retry would repeat the problems of the same text.
    const std::map<std::string, int> stored = valuesOf(text, damaged, false);
    std::map<std::string, int> values = overlaidStoreValues(values_, stored, unwritten_);
    const std::string formatted = formatStoreText(values);
    // Checked before keepAside, so a write that cannot happen leaves no copy behind. A text of
    // exactly the limit passes; a larger one would not be read back.
    if (formatted.size() > kLargestStoreFile) {
        attempt.result = Result::Failed;
        attempt.failure = "it would be " + std::to_string(formatted.size()) + " bytes, more than the " +
                          std::to_string(kLargestStoreFile) + " a store may be";
        return attempt;
    }
    std::string why;
    if (damaged && !keepAside(storage, text, why)) {
        attempt.result = Result::Failed;
        attempt.failure = "keeping the " + std::string(rules_.holder) + " as it was aside: " + why;
        return attempt;
    }
    const StoreStorage::Replaced replaced = storage.replace(formatted);
    // Once the new text is in place it holds what memory holds, even if a later step failed:
    // writing it again would change nothing.
    if (replaced.replaced) {
        // Memory takes the merged map, so keys from another writer become known here too.
        values_ = std::move(values);
        unwritten_.clear();
    }
    // Failed can therefore come with unwritten_ already empty; hasUnwritten() tells whether values
    // still wait.
    if (!replaced.failure.empty()) {
        attempt.result = Result::Failed;
        attempt.failure = replaced.failure;
    }
    return attempt;
}

// Failed, Failed, Written gives two lines: the first failure and the recovery. Refused leaves
// failureSaid_ as it is.
void StoreCore::report(const Attempt& attempt) {
    switch (attempt.result) {
        case Result::Written:
            if (failureSaid_) log("store " + rules_.shownName + " is written again");
            failureSaid_ = false;
            break;
        case Result::Failed:
            if (failureSaid_) break;
            failureSaid_ = true;
            log("store " + rules_.shownName + " not written: " + attempt.failure + rules_.failureTail);
            break;
        case Result::Refused: break;  // the backend says this once, in its words
    }
}

// Changes nothing, and with no unwritten values would still report 0 lost, so it is for use while
// hasUnwritten() holds.
std::string StoreCore::lostAtExit(const std::string& failure) const {
    const std::size_t count = unwritten_.size();
    // The values named one by one, the first few of them.
    constexpr std::size_t kNamed = 10;
    std::string keys;
    std::size_t named = 0;
    for (const auto& [key, value] : unwritten_) {
        // The eleventh entry ends the list: 12 values show ten and "and 2 more", while exactly ten
        // show no tail.
        if (named++ == kNamed) {
            keys += " and " + std::to_string(count - kNamed) + " more";
            break;
        }
        keys += (keys.empty() ? "" : ", ") + quotedExcerpt(key) + "=" + std::to_string(value);
    }
    return "store " + rules_.shownName + " not written at the exit: " + failure + "; " + std::to_string(count) +
           (count == 1 ? " value" : " values") + " set in this run " + (count == 1 ? "is" : "are") + " lost: " + keys;
}

}  // namespace engine
