#pragma once
// The packaged resources, found by path: "Levels/12" is data/levels/12.json, "Prefabs/Cookies/blue"
// is assets/Prefabs/Cookies/blue.svg or .png, a template is assets/<path>.json, a clip
// assets/<path>.ogg or .wav, a font assets/<path>.ttf. A missing resource writes one log line and
// gives nothing. The files are shared by every game in the process (ResourceStore, thread-safe);
// each game keeps its own cache in front of it so lookups in play take no lock.

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Template.h"

namespace cc {

class Log;

enum class ResourceKind { Text, Template, Image, Audio, Font };

// Found by the caller's view of a path, with no key string made for a lookup.
struct ResourcePathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
// Templates by path, each with its own number (given in the order the store parsed them).
struct TemplateEntry {
    std::shared_ptr<const Template> tmpl;
    std::size_t number = 0;
};
using TemplateIndex = std::unordered_map<std::string, TemplateEntry, ResourcePathHash, std::equal_to<>>;

class ResourceStore {
public:
    explicit ResourceStore(std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    // The file behind a resource path, when there is one.
    std::optional<std::filesystem::path> resolve(ResourceKind kind, std::string_view path) const;
    // From now on the store remembers the files it finds and the texts it reads from them for its
    // whole life: for tools that make many short-lived games over a package that does not change
    // meanwhile (the playtest bot), where every new game would look each sound up on disk and read
    // the designer values again. Off by default, so a file added or changed later is seen. Call
    // it before the store is shared between threads.
    void rememberFiles() { rememberFiles_ = true; }
    // A text resource: an in-memory one put here first, else the file.
    std::optional<std::string> readText(ResourceKind kind, std::string_view path) const;
    // Makes a text resource (a level, a template) available without a file: tests and tools.
    void put(ResourceKind kind, std::string path, std::string content);
    // A template parsed once for the whole process; nullptr with a message on failure.
    std::shared_ptr<const Template> loadTemplate(std::string_view path, std::string& error) const;
    // Every template parsed so far, read-only: a new game takes it once and finds its templates
    // there without the store's lock (the bot makes a game per playout, each asking for some fifty
    // templates). A parse makes a new index and leaves the given ones as they are.
    std::shared_ptr<const TemplateIndex> parsedTemplates() const;
    // How many times put() has dropped a parsed template: an index taken before the last such
    // put may hold a template the store no longer gives.
    std::uint64_t templatesDropped() const { return templatesDropped_.load(std::memory_order_acquire); }
    // With rememberFiles: a value worked out from the package once (a parsed settings file, say)
    // and shared read-only by every game of the store; `make` (giving std::shared_ptr<const T>)
    // runs for the first caller only. Without it `make` runs every time, as the files may change.
    // The key names the value and its type; a put() forgets them all.
    template <class T, class Make>
    std::shared_ptr<const T> derived(const std::string& key, Make make) const;

private:
    std::optional<std::filesystem::path> lookUp(ResourceKind kind, std::string_view path) const;
    std::optional<std::string> readFile(ResourceKind kind, std::string_view path) const;

    std::filesystem::path root_;
    bool rememberFiles_ = false;
    // Many games on many threads look up the same resources at once (each new game misses its
    // own cache): lookups share the lock, only a first find or read takes it alone.
    mutable std::shared_mutex mutex_;
    // With rememberFiles: "kind:path" -> the file found, and the texts read from files.
    mutable std::unordered_map<std::string, std::optional<std::filesystem::path>> resolved_;
    mutable std::unordered_map<std::string, std::optional<std::string>> read_;
    mutable std::unordered_map<std::string, std::shared_ptr<const void>> derived_;
    std::unordered_map<std::string, std::string> overlay_;  // "kind:path" -> text
    // Replaced, never changed, when a template is parsed or a put drops one: games read the
    // index they took without a lock.
    mutable std::shared_ptr<const TemplateIndex> templates_ = std::make_shared<const TemplateIndex>();
    mutable std::size_t templatesNumbered_ = 0;
    std::atomic<std::uint64_t> templatesDropped_{0};
};

template <class T, class Make>
std::shared_ptr<const T> ResourceStore::derived(const std::string& key, Make make) const {
    if (!rememberFiles_) return make();
    {
        std::shared_lock lock(mutex_);
        if (auto it = derived_.find(key); it != derived_.end()) return std::static_pointer_cast<const T>(it->second);
    }
    std::shared_ptr<const T> made = make();
    std::lock_guard lock(mutex_);
    return std::static_pointer_cast<const T>(derived_.emplace(key, std::move(made)).first->second);
}

class Resources {
public:
    Resources(std::shared_ptr<ResourceStore> store, Log& log);

    std::optional<std::string> text(std::string_view path);
    std::shared_ptr<const Template> getTemplate(std::string_view path);
    std::optional<std::filesystem::path> image(std::string_view path);
    std::optional<std::filesystem::path> audio(std::string_view path);
    std::optional<std::filesystem::path> font(std::string_view path);
    // The clip's file without a copy of its path (nullptr when missing, logged as audio() does):
    // sounds are asked for by path several times a move.
    const std::filesystem::path* audioFile(std::string_view path);
    // Looks without logging.
    bool exists(ResourceKind kind, std::string_view path) const;

    ResourceStore& store() { return *store_; }
    const std::shared_ptr<ResourceStore>& sharedStore() const { return store_; }

private:
    const std::optional<std::filesystem::path>& file(ResourceKind kind, std::string_view path);

    using FileMap =
        std::unordered_map<std::string, std::optional<std::filesystem::path>, ResourcePathHash, std::equal_to<>>;

    std::shared_ptr<ResourceStore> store_;
    Log& log_;
    // The store's parsed templates when this game was made, and its count of dropped ones: while no
    // put has dropped one since, a template found there is the one the store would give. `taken_` marks
    // (by number) those this game has had from it, which it keeps after a put.
    std::shared_ptr<const TemplateIndex> parsed_;
    std::uint64_t parsedDropped_ = 0;
    std::vector<bool> taken_;
    // The other templates this game has asked for, as it first got them.
    std::unordered_map<std::string, std::shared_ptr<const Template>, ResourcePathHash, std::equal_to<>> templates_;
    std::array<FileMap, 5> files_;  // by ResourceKind: path -> the file found
};

}  // namespace cc
