/*
 * Keeps a table of declared options, parses arguments against it and prints the same table as the
 * usage text. Options must be added before parse(), which stores raw strings by name in Args;
 * turning them into numbers and checking ranges is left to the callers, through parseInteger() and
 * parseNumber(). An empty value name is what marks an entry as a flag.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace cc::app {

std::optional<std::string> CommandLine::Args::value(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end() || it->second.empty()) return std::nullopt;
    // The last value wins when a repeatable option was given several times.
    return it->second.back();
}

const std::vector<std::string>& CommandLine::Args::values(const std::string& name) const {
    // A reference is returned, so the empty result needs an object that outlives the call.
    static const std::vector<std::string> none;
    auto it = values_.find(name);
    return it == values_.end() ? none : it->second;
}

void CommandLine::addFlag(std::string name, std::string help, std::string group) {
    specs_.push_back({std::move(name), "", std::move(help), std::move(group), false});
}

void CommandLine::addOption(std::string name, std::string valueName, std::string help, bool repeatable,
                            std::string group) {
    specs_.push_back({std::move(name), std::move(valueName), std::move(help), std::move(group), repeatable});
}

// The pointer leads into `specs_`, so adding another option may invalidate it.
const CommandLine::Spec* CommandLine::find(const std::string& name) const {
    for (const Spec& s : specs_)
        if (s.name == name) return &s;
    return nullptr;
}

bool CommandLine::knows(const std::string& name) const { return find(name) != nullptr; }

bool CommandLine::parse(const std::vector<std::string>& argv, Args& out, std::string& error) const {
    out = {};
    bool onlyPositionals = false;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        // A lone "-" and words such as "-5" count as positionals, while "-x" is an error. After a
        // bare "--" even "--json" is a positional.
        if (onlyPositionals || a.size() < 2 || a.compare(0, 2, "--") != 0) {
            if (!onlyPositionals && a.size() > 1 && a[0] == '-' && !std::isdigit(static_cast<unsigned char>(a[1]))) {
                error = "unknown option " + a + " (options start with --)";
                return false;
            }
            out.positionals_.push_back(a);
            continue;
        }
        if (a == "--") {
            onlyPositionals = true;
            continue;
        }
        std::string name = a.substr(2), value;
        bool inlineValue = false;
        // "--seed=7" splits into "seed" and "7". "--seed=" counts as an empty value given inline,
        // so the next argument is not consumed.
        if (const auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            inlineValue = true;
        }
        const Spec* spec = find(name);
        if (!spec) {
            error = "unknown option --" + name;
            return false;
        }
        if (spec->valueName.empty()) {
            if (inlineValue) {
                error = "--" + name + " takes no value";
                return false;
            }
        } else if (!inlineValue) {
            if (i + 1 >= argv.size()) {
                error = "--" + name + " needs a value (" + spec->valueName + ")";
                return false;
            }
            // Takes the next argument whatever it looks like: "--frames -5" stores "-5", and the
            // range check in readAppOptions() refuses it later.
            value = argv[++i];
        }
        auto& slot = out.values_[name];
        if (!slot.empty() && !spec->repeatable) {
            error = "--" + name + " is given more than once";
            return false;
        }
        // A flag stores an empty string here, so its slot is no longer empty and a second use is
        // caught by the test above.
        slot.push_back(value);
    }
    return true;
}

std::string CommandLine::usage(const std::string& program) const {
    std::ostringstream u;
    u << "Usage: " << program << " [options]\n";
    std::vector<std::string> groups;
    // Groups are listed in the order they first appear in the table.
    for (const Spec& s : specs_)
        if (std::find(groups.begin(), groups.end(), s.group) == groups.end()) groups.push_back(s.group);
    for (const std::string& g : groups) {
        u << "\n" << g << ":\n";
        for (const Spec& s : specs_) {
            if (s.group != g) continue;
            std::string left = "  --" + s.name + (s.valueName.empty() ? "" : " " + s.valueName);
            // Help starts at column 26: "  --seed N" has 10 characters and gets 16 spaces. A left
            // part of 26 or more puts its help on the next line.
            if (left.size() < 26) left.resize(26, ' ');
            else left += "\n" + std::string(26, ' ');
            u << left << s.help << (s.repeatable ? " (may be repeated)" : "") << "\n";
        }
    }
    return u.str();
}

bool parseInteger(const std::string& text, long long min, long long max, long long& out) {
    long long v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    // Stopping before the end refuses "12x", and `ec` catches overflow. `out` changes only on
    // success.
    if (text.empty() || r.ec != std::errc() || r.ptr != end || v < min || v > max) return false;
    out = v;
    return true;
}

bool parseNumber(const std::string& text, double min, double max, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // Refuses trailing text such as "3s", and also "inf", "nan" and overflow such as "1e999";
    // "1e3" reads as 1000.
    if (end != text.c_str() + text.size() || !std::isfinite(v) || v < min || v > max) return false;
    out = v;
    return true;
}

}  // namespace cc::app
