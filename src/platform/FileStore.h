#pragma once
// Files in the app's private data folder, by plain file name ("cookie.dat").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

class FileStore {
public:
    virtual ~FileStore() = default;
    virtual bool exists(std::string_view name) const = 0;
    virtual std::optional<std::string> read(std::string_view name) const = 0;
    // Replaces the file atomically: afterwards it holds either the old or the new bytes, never a
    // mix, even if the process dies half-way. False (and the old file kept) when it failed.
    virtual bool write(std::string_view name, std::string_view bytes) = 0;
    // Adds bytes at the end of the file (made when missing), for logs that grow a line at a time.
    // False (and the file as it was) when it failed. This fallback rewrites the whole file
    // atomically; stores that can append in place override it.
    virtual bool append(std::string_view name, std::string_view bytes) {
        std::string all = read(name).value_or(std::string());
        all.append(bytes);
        return write(name, all);
    }
    virtual bool remove(std::string_view name) = 0;
    virtual bool rename(std::string_view from, std::string_view to) = 0;
    virtual std::vector<std::string> list() const = 0;
    // Why the last write, append or rename that returned false failed ("No space left on
    // device"); empty when the store cannot tell. A store reports failures to its caller and logs
    // none itself, so the caller can say once what a run of failures means to the player.
    virtual std::string lastError() const { return {}; }
};

}  // namespace cc
