/*
 * Turns a resource kind and path into a file, a text or a parsed template. ResourceStore does the
 * disk work and the parsing behind one shared mutex, and text handed to put() wins over files.
 * Resources sits in front of it for one game, answering from its own maps where it can and logging
 * what is missing. A template request goes from the game's snapshot of the store's index to its
 * own map, then to the store, which reads and parses. Slow work runs with the mutex released, so
 * results are checked again when stored.
 */
#include "engine/Resources.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Log.h"

namespace cc {

namespace {

// The kind's number keeps equal paths of different kinds apart: Text "Levels/12" becomes
// "0:Levels/12", the same path as a Template "1:Levels/12".
std::string key(ResourceKind kind, std::string_view path) {
    return std::to_string(static_cast<int>(kind)) + ":" + std::string(path);
}

bool safePath(std::string_view path) {
    // Resource paths are designer names, never a way out of the package.
    if (path.empty() || path.front() == '/') return false;
    // Two dots in a row refuse the path wherever they stand, so a plain name like "a..b" is turned
    // down as well.
    return path.find("..") == std::string_view::npos && path.find('\\') == std::string_view::npos;
}

const char* kindName(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Text: return "text";
        case ResourceKind::Template: return "template";
        case ResourceKind::Image: return "image";
        case ResourceKind::Audio: return "audio clip";
        case ResourceKind::Font: return "font";
    }
    return "resource";
}

}  // namespace

ResourceStore::ResourceStore(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::filesystem::path> ResourceStore::resolve(ResourceKind kind, std::string_view path) const {
    if (!rememberFiles_) return lookUp(kind, path);
    const std::string k = key(kind, path);
    {
        // The shared lock must end with this block: a std::shared_mutex cannot be upgraded, so
        // taking it alone below while still sharing it would deadlock.
        std::shared_lock lock(mutex_);
        if (auto it = resolved_.find(k); it != resolved_.end()) return it->second;
    }
    auto found = lookUp(kind, path);
    std::lock_guard lock(mutex_);
    // If another thread stored the key meanwhile, emplace keeps that entry and both callers get
    // the same answer. A miss is remembered too, as an empty optional.
    return resolved_.emplace(k, std::move(found)).first->second;
}

std::optional<std::filesystem::path> ResourceStore::lookUp(ResourceKind kind, std::string_view path) const {
    if (!safePath(path)) return std::nullopt;
    std::filesystem::path base;
    std::vector<const char*> exts;
    static constexpr std::string_view levels = "Levels/";
    switch (kind) {
        case ResourceKind::Text:
            // Only Text has this special prefix; a Template named "Levels/x" is still looked for
            // under assets.
            if (path.substr(0, levels.size()) == levels) {
                base = root_ / "data" / "levels" / std::string(path.substr(levels.size()));
                exts = {".json"};
            } else {
                base = root_ / "assets" / std::string(path);
                exts = {".json", ".txt"};
            }
            break;
        case ResourceKind::Template:
            base = root_ / "assets" / std::string(path);
            exts = {".json"};
            break;
        case ResourceKind::Image:
            base = root_ / "assets" / std::string(path);
            exts = {".svg", ".png"};
            break;
        case ResourceKind::Audio:
            base = root_ / "assets" / std::string(path);
            exts = {".ogg", ".wav"};
            break;
        case ResourceKind::Font:
            base = root_ / "assets" / std::string(path);
            exts = {".ttf", ".otf"};
            break;
    }
    std::error_code ec;
    // The order of the list is the preference: with both a.svg and a.png present, the .svg is
    // given.
    for (const char* ext : exts) {
        std::filesystem::path p = base;
        // Appending, unlike replace_extension, keeps dots in the name: "a.b" becomes "a.b.svg".
        p += ext;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

std::optional<std::string> ResourceStore::readText(ResourceKind kind, std::string_view path) const {
    {
        // The overlay is looked at before the remembered texts, so put() takes effect without
        // having to purge read_.
        std::shared_lock lock(mutex_);
        if (auto it = overlay_.find(key(kind, path)); it != overlay_.end()) return it->second;
    }
    if (!rememberFiles_) return readFile(kind, path);
    const std::string k = key(kind, path);
    {
        std::shared_lock lock(mutex_);
        if (auto it = read_.find(k); it != read_.end()) return it->second;
    }
    // No lock may be held here: readFile() calls resolve(), which takes the same mutex itself.
    auto text = readFile(kind, path);
    std::lock_guard lock(mutex_);
    return read_.emplace(k, std::move(text)).first->second;
}

std::optional<std::string> ResourceStore::readFile(ResourceKind kind, std::string_view path) const {
    const auto file = resolve(kind, path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // An empty file adds nothing and sets the stream's fail bit, but str() still gives an empty
    // string, so it differs from a missing file.
    out << in.rdbuf();
    return out.str();
}

void ResourceStore::put(ResourceKind kind, std::string path, std::string content) {
    std::lock_guard lock(mutex_);
    const std::string k = key(kind, path);
    overlay_[k] = std::move(content);
    // The index is keyed by path alone, so a put of any kind drops a parsed template of that path.
    if (templates_->count(path)) {
        auto fewer = std::make_shared<TemplateIndex>(*templates_);
        fewer->erase(path);
        templates_ = std::move(fewer);
        // Raised after the index is replaced; games compare this count with the one they took to
        // learn that their snapshot may be out of date.
        templatesDropped_.fetch_add(1, std::memory_order_acq_rel);
    }
    derived_.clear();  // any of them may come from this text
}

std::shared_ptr<const Template> ResourceStore::loadTemplate(std::string_view path, std::string& error) const {
    {
        std::shared_lock lock(mutex_);
        if (auto it = templates_->find(path); it != templates_->end()) return it->second.tmpl;
    }
    // Read and parsed without the lock, so two threads may parse the same path at once; the second
    // look below keeps the first one stored. Failures are not kept, and the next request tries
    // again.
    const auto text = readText(ResourceKind::Template, path);
    if (!text) {
        error = "missing template " + std::string(path);
        return nullptr;
    }
    auto parsed = parseTemplate(std::string(path), *text, error);
    if (!parsed) return nullptr;
    std::lock_guard lock(mutex_);
    if (auto it = templates_->find(path); it != templates_->end()) return it->second.tmpl;  // another thread's
    auto more = std::make_shared<TemplateIndex>(*templates_);
    std::shared_ptr<const Template> t = std::move(parsed);
    // Numbers are never reused after a drop, so one can reach or pass the index's size.
    more->emplace(std::string(path), TemplateEntry{t, templatesNumbered_++});
    templates_ = std::move(more);
    return t;
}

std::shared_ptr<const TemplateIndex> ResourceStore::parsedTemplates() const {
    std::shared_lock lock(mutex_);
    return templates_;
}

Resources::Resources(std::shared_ptr<ResourceStore> store, Log& log) : store_(std::move(store)), log_(log) {
    parsedDropped_ = store_->templatesDropped();  // first: a put between the two leaves the index unused
    parsed_ = store_->parsedTemplates();
    taken_.resize(parsed_->size());
}

std::optional<std::string> Resources::text(std::string_view path) {
    auto t = store_->readText(ResourceKind::Text, path);
    if (!t) log_.write("Missing text resource " + std::string(path));
    return t;
}

std::shared_ptr<const Template> Resources::getTemplate(std::string_view path) {
    if (parsed_) {
        if (parsedDropped_ == store_->templatesDropped()) {
            if (auto it = parsed_->find(path); it != parsed_->end()) {
                const std::size_t n = it->second.number;
                // With templates 0, 1 and 2 parsed, dropping one and parsing it again gives it
                // number 3 in an index of size 3, so `taken_` must grow to 4.
                if (n >= taken_.size()) taken_.resize(n + 1);
                taken_[n] = true;
                return it->second.tmpl;
            }
        } else {
            // A put may have replaced some: keep those this game has had, ask the store for others.
            for (const auto& [p, entry] : *parsed_)
                if (entry.number < taken_.size() && taken_[entry.number]) templates_.emplace(p, entry.tmpl);
            // Dropping the snapshot makes this a one-time step; later calls start at `templates_`.
            parsed_.reset();
        }
    }
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    std::string error;
    auto t = store_->loadTemplate(path, error);
    if (!t) {
        log_.write(error);
        return nullptr;
    }
    // Pins the template for this game: a later put() does not change what it gets for this path.
    templates_.emplace(std::string(path), t);
    return t;
}

// A miss is cached like a find but logged on every call. The reference stays good as the map
// grows, since unordered_map does not move its elements and nothing here erases them; audioFile()
// relies on that for its pointer.
const std::optional<std::filesystem::path>& Resources::file(ResourceKind kind, std::string_view path) {
    FileMap& files = files_[static_cast<std::size_t>(kind)];
    auto it = files.find(path);
    if (it == files.end()) it = files.emplace(std::string(path), store_->resolve(kind, path)).first;
    if (!it->second) log_.write(std::string("Missing ") + kindName(kind) + " " + std::string(path));
    return it->second;
}

std::optional<std::filesystem::path> Resources::image(std::string_view path) { return file(ResourceKind::Image, path); }
std::optional<std::filesystem::path> Resources::audio(std::string_view path) { return file(ResourceKind::Audio, path); }
std::optional<std::filesystem::path> Resources::font(std::string_view path) { return file(ResourceKind::Font, path); }
const std::filesystem::path* Resources::audioFile(std::string_view path) {
    const auto& found = file(ResourceKind::Audio, path);
    return found ? &*found : nullptr;
}

bool Resources::exists(ResourceKind kind, std::string_view path) const {
    // These kinds may exist only in the overlay, which resolve() does not look at, so the text
    // itself is asked for.
    if (kind == ResourceKind::Text || kind == ResourceKind::Template)
        return store_->readText(kind, path).has_value();
    return store_->resolve(kind, path).has_value();
}

}  // namespace cc
