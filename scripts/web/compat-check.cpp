// Checks the web build's <charconv> shim (src/platform/web/compat/charconv) against the
// standard's rules, compiled by the same Emscripten as the game and run under node by
// scripts/web/check-compat. The desktop's libstdc++ passes the same cases.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace {

int failures = 0;

void Expect(bool ok, const std::string& what) {
    if (!ok) {
        std::printf("FAIL %s\n", what.c_str());
        ++failures;
    }
}

struct ParseCase {
    const char* text;
    std::size_t length;  // characters given to from_chars (the text may go on beyond them)
    std::errc error;
    std::size_t used;  // where parsing stopped
    double value;      // expected value, or the sentinel left untouched on an error
};

constexpr double kUntouched = 7.0;

template <class T>
std::errc Parse(const char* text, T& value) {
    return std::from_chars(text, text + std::strlen(text), value).ec;
}

const ParseCase kDoubles[] = {
    {"1.5", 3, std::errc(), 3, 1.5},
    {"-0.25", 5, std::errc(), 5, -0.25},
    {"1e3", 3, std::errc(), 3, 1000.0},
    {"1.5abc", 6, std::errc(), 3, 1.5},
    {"0x10", 4, std::errc(), 1, 0.0},      // no hexadecimal in the general format
    {"-0x10", 5, std::errc(), 2, -0.0},
    {"12345", 2, std::errc(), 2, 12.0},    // stops at the given end, not at the string's
    {"+1", 2, std::errc::invalid_argument, 0, kUntouched},
    {" 1", 2, std::errc::invalid_argument, 0, kUntouched},
    {"", 0, std::errc::invalid_argument, 0, kUntouched},
    {"abc", 3, std::errc::invalid_argument, 0, kUntouched},
    {"-", 1, std::errc::invalid_argument, 0, kUntouched},
    {"1e999", 5, std::errc::result_out_of_range, 5, kUntouched},
};

void CheckParsing() {
    for (const ParseCase& c : kDoubles) {
        double v = kUntouched;
        const auto [ptr, ec] = std::from_chars(c.text, c.text + c.length, v);
        const std::string what = std::string("from_chars(\"") + std::string(c.text, c.length) + "\")";
        Expect(ec == c.error, what + " error");
        Expect(std::size_t(ptr - c.text) == c.used, what + " stops at " + std::to_string(ptr - c.text));
        Expect(v == c.value && std::signbit(v) == std::signbit(c.value), what + " value " + std::to_string(v));
    }
    double inf = 0, nan = 0;
    Parse("inf", inf);
    Parse("nan", nan);
    Expect(std::isinf(inf) && std::isnan(nan), "from_chars reads inf and nan");

    float f = 0;
    Expect(Parse("0.1", f) == std::errc() && f == 0.1f, "from_chars float 0.1");
    f = 7.f;
    Expect(Parse("1e50", f) == std::errc::result_out_of_range && f == 7.f, "from_chars float 1e50 is out of range");
}

struct FormatCase {
    float value;
    const char* text;
};

const FormatCase kFixed[] = {
    {0.1f, "0.1"}, {1.f, "1"}, {2.5f, "2.5"}, {100.f, "100"}, {-3.75f, "-3.75"},
    {1e-7f, "0.0000001"}, {16777216.f, "16777216"}, {0.3f, "0.3"}, {-0.f, "-0"},
};

std::string Fixed(float v, std::size_t room = 64) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + room, v, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buffer, end) : "<" + std::make_error_code(ec).message() + ">";
}

// Without a format: the shorter of fixed and scientific, fixed on a tie (as libstdc++ writes them).
const struct { double value; const char* text; } kPlain[] = {
    {0.25, "0.25"}, {1e21, "1e+21"}, {123456.0, "123456"}, {1e-7, "1e-07"}, {0.1, "0.1"}, {100000.0, "1e+05"},
    {1e+16, "1e+16"}, {-2.5e-5, "-2.5e-05"},
};

void CheckFormatting() {
    for (const auto& c : kPlain) {
        char buffer[64];
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, c.value);
        const std::string text = ec == std::errc() ? std::string(buffer, end) : "<error>";
        Expect(text == c.text, "to_chars(" + std::string(c.text) + ") without a format gave " + text);
    }
    for (const FormatCase& c : kFixed)
        Expect(Fixed(c.value) == c.text, "to_chars(" + std::string(c.text) + ") gave " + Fixed(c.value));
    char small[2];
    Expect(std::to_chars(small, small + 2, 2.5f, std::chars_format::fixed).ec == std::errc::value_too_large,
           "to_chars into too small a buffer");
    // Every value reads back exactly, and one digit fewer would not.
    for (int i = 1; i < 20000; ++i) {
        const float v = float(i) / 997.f;
        const std::string text = Fixed(v);
        Expect(std::strtof(text.c_str(), nullptr) == v, "to_chars(" + text + ") reads back");
        const std::size_t point = text.find('.');
        if (point != std::string::npos && text.size() > point + 2)
            Expect(std::strtof(text.substr(0, text.size() - 1).c_str(), nullptr) != v, "to_chars(" + text + ") is shortest");
    }
}

}  // namespace

int main() {
    CheckParsing();
    CheckFormatting();
    if (failures) std::printf("%d failures\n", failures);
    else std::printf("charconv shim: all cases pass\n");
    return failures ? 1 : 0;
}
