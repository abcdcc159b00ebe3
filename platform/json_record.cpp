#include "platform/json_record.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace jsonrec {

namespace {
// Walks the parser's events and stops at the first that breaks a bound. The parser itself keeps
// its own stack of open arrays and objects, so a deep text costs no recursion before it is refused.
class ShapeCheck : public nlohmann::json_sax<OrderedJson> {
public:
    std::string error;

    bool null() override { return item(); }
    bool boolean(bool) override { return item(); }
    bool number_integer(number_integer_t) override { return item(); }
    bool number_unsigned(number_unsigned_t) override { return item(); }
    bool number_float(number_float_t, const string_t&) override { return item(); }
    bool string(string_t& s) override { return text(s, "a string") && item(); }
    bool binary(binary_t&) override { return item(); }
    bool start_object(std::size_t) override { return open(true); }
    bool key(string_t& k) override {
        if (!text(k, "a member's name")) return false;
        Level& level = levels_.back();
        if (!level.names.insert(k).second) return fail("the member \"" + Cut(k) + "\" is named twice");
        return count();
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception&) override {
        if (error.empty()) error = "not valid JSON (at byte " + std::to_string(at) + ")";
        return false;
    }

private:
    struct Level {
        bool object = false;
        size_t entries = 0;
        std::unordered_set<std::string> names;
    };
    std::vector<Level> levels_;

    static std::string Cut(const std::string& s) { return s.size() > 40 ? s.substr(0, 40) + "..." : s; }
    bool fail(std::string why) {
        error = std::move(why);
        return false;
    }
    bool text(const std::string& s, const char* what) {
        if (s.size() <= kMaxStringBytes) return true;
        return fail(std::string(what) + " of " + std::to_string(s.size()) + " bytes (at most " +
                    std::to_string(kMaxStringBytes) + ")");
    }
    bool count() {
        if (++levels_.back().entries <= kMaxEntries) return true;
        return fail("more than " + std::to_string(kMaxEntries) + " entries in one list or object");
    }
    // A value inside an array counts as one of its items; inside an object its name was counted.
    bool item() { return levels_.empty() || levels_.back().object || count(); }
    bool open(bool object) {
        if (!item()) return false;
        if (int(levels_.size()) >= kMaxDepth)
            return fail("nested more than " + std::to_string(kMaxDepth) + " levels deep");
        levels_.push_back(Level{object, 0, {}});
        return true;
    }
    bool close() {
        levels_.pop_back();
        return true;
    }
};
}  // namespace

bool CheckShape(std::string_view text, std::string* error) {
    ShapeCheck check;
    bool ok =
        OrderedJson::sax_parse(text.begin(), text.end(), &check, nlohmann::json::input_format_t::json, true);
    if (ok) return true;
    if (error) *error = check.error.empty() ? std::string("not valid JSON") : check.error;
    return false;
}

bool ParseChecked(std::string_view text, OrderedJson& out, std::string* error) {
    if (!CheckShape(text, error)) return false;
    out = OrderedJson::parse(text, nullptr, false);
    if (out.is_discarded()) {
        if (error) *error = "not valid JSON";
        return false;
    }
    return true;
}

std::string& MisfitPath() {
    thread_local std::string path;
    return path;
}

}  // namespace jsonrec
