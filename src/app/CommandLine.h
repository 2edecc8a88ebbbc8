#pragma once
// The command line of cookie-cascade: flags ("--headless") and options with a value
// ("--frames 60" or "--frames=60"), declared by the app and by each mode, plus positional
// arguments for the modes that take them. Parsing checks names and the presence of values;
// what a value means is checked by whoever reads it.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cc::app {

class CommandLine {
public:
    class Args {
    public:
        bool has(const std::string& name) const { return values_.count(name) != 0; }
        // The value of an option given once (the last one when repeatable).
        std::optional<std::string> value(const std::string& name) const;
        // Every value of a repeatable option, in order.
        const std::vector<std::string>& values(const std::string& name) const;
        const std::vector<std::string>& positionals() const { return positionals_; }

    private:
        friend class CommandLine;
        std::map<std::string, std::vector<std::string>> values_;
        std::vector<std::string> positionals_;
    };

    // `name` without the leading dashes; `group` titles the part of the usage it is listed in.
    void addFlag(std::string name, std::string help, std::string group = "General");
    void addOption(std::string name, std::string valueName, std::string help, bool repeatable = false,
                   std::string group = "General");
    bool knows(const std::string& name) const;

    // False with a one-line reason in `error` for an unknown name, a missing value, a value given
    // to a flag, or an option given twice that may be given once.
    bool parse(const std::vector<std::string>& argv, Args& out, std::string& error) const;
    std::string usage(const std::string& program) const;

private:
    struct Spec {
        std::string name, valueName, help, group;
        bool repeatable = false;
    };
    const Spec* find(const std::string& name) const;
    std::vector<Spec> specs_;
};

// Whole-text number parsing for option values: false unless the text is a number in range.
bool parseInteger(const std::string& text, long long min, long long max, long long& out);
bool parseNumber(const std::string& text, double min, double max, double& out);

}  // namespace cc::app
