#pragma once
// Text that copies share instead of duplicating: a picture's image path is set once in a template
// and copied into every object made from it (each piece's view re-dressed, each floor and border
// of a board), so a copy takes a reference count, not an allocation and a copy of the text. It
// reads as the const std::string it holds; setting it makes new text and leaves other copies as
// they were. Copies may be made on several threads at once (games share their templates).

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace cc {

class SharedText {
public:
    SharedText() = default;
    SharedText(std::string text)  // NOLINT: set as the string it stands for
        : text_(text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text))) {}
    SharedText(const char* text) : SharedText(std::string(text)) {}  // NOLINT: as above
    explicit SharedText(std::string_view text) : SharedText(std::string(text)) {}

    const std::string& str() const { return text_ ? *text_ : emptyText(); }
    operator const std::string&() const { return str(); }  // NOLINT: read as the string it holds
    operator std::string_view() const { return str(); }    // NOLINT: as above
    bool empty() const { return !text_; }
    std::size_t size() const { return str().size(); }
    const char* c_str() const { return str().c_str(); }

    friend bool operator==(const SharedText& a, const SharedText& b) {
        return a.text_ == b.text_ || a.str() == b.str();
    }
    friend bool operator==(const SharedText& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const SharedText& a, const char* b) { return a.str() == b; }
    friend bool operator==(const SharedText& a, const std::string& b) { return a.str() == b; }
    friend std::ostream& operator<<(std::ostream& out, const SharedText& t) { return out << t.str(); }

private:
    static const std::string& emptyText() {
        static const std::string kEmpty;  // immutable: shared by every empty text
        return kEmpty;
    }
    std::shared_ptr<const std::string> text_;  // null for empty text
};

}  // namespace cc
