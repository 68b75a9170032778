/*
 * Moves a match's row between its forms: a worker's JSON result line, a JSON object and a CSV
 * record. One table of columns gives the name, getter and setter of each field, and both the JSON
 * and the CSV functions walk it, so they agree on names and on how a value is put into text.
 * Reading a CSV is strict: a different header, a wrong field count or a bad number throws
 * CsvError.
 */
#include "balance/MatchRow.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <tuple>

#include <fmt/format.h>

namespace {

// The columns, in order, with how each reads and writes its field.
struct Column {
    const char* name;
    std::string (*get)(const MatchRow&);
    void (*set)(MatchRow&, const std::string&);
};

template <class T>
T Number(const std::string& text) {
    T value{};
    // The number must fill the whole text: 12x stops after 12 and is refused, as are an empty
    // text, a leading space and a value out of range for T.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || p != text.data() + text.size()) throw CsvError("'" + text + "' is not a number");
    return value;
}

// Match time to the hundredth, as the result line gives it.
std::string Hundredths(double seconds) { return fmt::format("{:.2f}", seconds); }

// Each macro gives two lambdas with a comma between them, the get and the set of one Column.
// CG_NUMBER takes the type to parse from the field itself, so the range check follows the field.
#define CG_TEXT(field) \
    [](const MatchRow& r) { return r.field; }, [](MatchRow& r, const std::string& v) { r.field = v; }
#define CG_NUMBER(field)                                                        \
    [](const MatchRow& r) { return std::to_string(r.field); },                   \
        [](MatchRow& r, const std::string& v) { r.field = Number<decltype(r.field)>(v); }

// The order here is the CSV's column order. Adding, renaming or moving a column changes the
// header, and Read then refuses files written before.
const std::vector<Column>& Columns() {
    static const std::vector<Column> columns{
        {"job", CG_NUMBER(job)},
        {"sub", CG_NUMBER(sub)},
        {"experiment", CG_TEXT(experiment)},
        {"level", CG_NUMBER(level)},
        {"seed", CG_NUMBER(seed)},
        {"model", CG_TEXT(model)},
        {"policy", CG_TEXT(policy)},
        {"first_pick", CG_TEXT(firstPick)},
        {"deck", CG_TEXT(deck)},
        {"result", CG_TEXT(result)},
        {"exit_code", CG_NUMBER(exitCode)},
        {"signal", CG_NUMBER(signal)},
        {"waves_reached", CG_NUMBER(wavesReached)},
        {"waves", CG_NUMBER(waves)},
        {"match_time", [](const MatchRow& r) { return Hundredths(r.matchTime); },
         [](MatchRow& r, const std::string& v) { r.matchTime = Number<double>(v); }},
        {"kills", CG_NUMBER(kills)},
        {"monsters", CG_NUMBER(monsters)},
        {"match_level", CG_NUMBER(matchLevel)},
        {"choices_left_open", CG_NUMBER(choicesLeftOpen)},
        {"coins", CG_NUMBER(coins)},
        {"gems", CG_NUMBER(gems)},
        {"picks", CG_TEXT(picks)},
        {"roster", CG_TEXT(roster)},
        {"career", CG_NUMBER(career)},
        {"attempt", CG_NUMBER(attempt)},
        {"stage", CG_NUMBER(stage)},
        {"card_level", CG_NUMBER(cardLevel)},
        {"coin_balance", CG_NUMBER(coinBalance)},
        {"gem_balance", CG_NUMBER(gemBalance)},
        {"replay", CG_TEXT(replay)},
        {"watch", CG_TEXT(watch)},
    };
    return columns;
}

#undef CG_TEXT
#undef CG_NUMBER

std::string Quoted(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    // The field a"b is written as "a""b", which ReadRecord turns back into a"b.
    std::string out = "\"";
    for (char c : field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// One record's fields; false at the end of the input.
bool ReadRecord(std::istream& in, std::vector<std::string>& fields, int& line) {
    fields.clear();
    std::string field;
    bool quoted = false, any = false;
    char c = 0;
    while (in.get(c)) {
        any = true;
        if (quoted) {
            if (c == '"') {
                if (in.peek() == '"') {
                    field += '"';
                    in.get();
                } else {
                    quoted = false;
                }
            } else {
                // A line break inside quotes belongs to the field; it is counted for error
                // messages but does not end the record.
                if (c == '\n') ++line;
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.push_back(std::move(field));
            // A moved-from string has no promised content, so it is emptied before the next field.
            field.clear();
        } else if (c == '\n') {
            ++line;
            // A blank line ends up as one empty field, which Read then refuses for its count.
            fields.push_back(std::move(field));
            return true;
        } else if (c != '\r') {
            // A carriage return outside quotes is dropped, so files with CRLF line ends read the
            // same.
            field += c;
        }
    }
    if (quoted) throw CsvError("a quoted field is not closed");
    // Takes the last record when the file does not end in a line break.
    if (any) fields.push_back(std::move(field));
    return any;
}

}  // namespace

// The caller must have set level, as the last check compares it. Returns false, with the result
// no-result, when the text is not a JSON object or a needed key is missing or of the wrong type;
// fields read up to then keep their new values. A line for another level still returns true, with
// the result wrong-level.
bool MatchRow::TakeResultLine(const std::string& text) {
    const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
    if (!line.is_object() || !line.contains("result") || !line["result"].is_string()) {
        result = "no-result";
        return false;
    }
    try {
        result = line.at("result").get<std::string>();
        wavesReached = line.at("wavesReached").get<int>();
        // value() gives 0 for a key that is absent, where at() throws and so ends in no-result
        // below.
        waves = line.value("waves", 0);
        matchTime = line.at("matchTime").get<double>();
        kills = line.at("kills").get<int>();
        monsters = line.value("monsters", 0);
        matchLevel = line.at("matchLevel").get<int>();
        choicesLeftOpen = line.value("choicesLeftOpen", 0);
        coins = line.value("coins", std::int64_t{0});
        gems = line.value("gems", std::int64_t{0});
        picks.clear();
        for (const auto& pick : line.value("picks", nlohmann::json::array()))
            picks += (picks.empty() ? "" : " ") + pick.get<std::string>();
        roster.clear();
        for (const auto& hero : line.at("heroes")) {
            std::string spec = hero.at("hero").get<std::string>();
            std::string slots;
            for (const auto& a : hero.at("abilities")) {
                slots += (slots.empty() ? "" : ",") + a.at("type").get<std::string>();
                // Level 1 is left unsaid: hero H with x at level 1 and y at level 2 becomes
                // H:x,y@2, and a second hero follows after a semicolon.
                if (a.at("level").get<int>() > 1) slots += "@" + std::to_string(a.at("level").get<int>());
            }
            roster += (roster.empty() ? "" : ";") + spec + (slots.empty() ? "" : ":" + slots);
        }
        if (line.at("level").get<int>() != level) result = "wrong-level";
    } catch (const nlohmann::json::exception&) {
        result = "no-result";
        return false;
    }
    return true;
}

// Numbers are written as strings too, with matchTime rounded to two decimals (83.456 becomes
// "83.46"), and from_json expects strings back.
void to_json(nlohmann::json& j, const MatchRow& r) {
    j = nlohmann::json::object();
    for (const Column& c : Columns()) j[c.name] = c.get(r);
}

void from_json(const nlohmann::json& j, MatchRow& r) {
    for (const Column& c : Columns()) c.set(r, j.at(c.name).get<std::string>());
}

namespace MatchCsv {

std::string Header() {
    std::string header;
    for (const Column& c : Columns()) header += (header.empty() ? "" : ",") + std::string(c.name);
    return header;
}

std::string Line(const MatchRow& row) {
    std::string line;
    bool first = true;
    for (const Column& c : Columns()) {
        if (!first) line += ',';
        first = false;
        line += Quoted(c.get(row));
    }
    return line;
}

void Write(std::ostream& out, std::vector<MatchRow> rows) {
    // Rows (3, 1), (2, 5), (3, 0) come out as (2, 5), (3, 0), (3, 1), so the order in which shards
    // were joined does not show.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MatchRow& a, const MatchRow& b) { return std::tie(a.job, a.sub) < std::tie(b.job, b.sub); });
    out << Header() << '\n';
    for (const MatchRow& row : rows) out << Line(row) << '\n';
}

std::vector<MatchRow> Read(std::istream& in, const std::string& name) {
    std::vector<MatchRow> rows;
    std::vector<std::string> fields;
    int line = 1;
    const auto fail = [&](const std::string& why) { return CsvError(fmt::format("{}:{}: {}", name, line, why)); };
    try {
        if (!ReadRecord(in, fields, line)) throw CsvError("empty");
        std::string header;
        for (const auto& f : fields) header += (header.empty() ? "" : ",") + f;
        if (header != Header()) throw CsvError("the header is not a balance sweep's");
        const auto& columns = Columns();
        for (int at = line; ReadRecord(in, fields, line); at = line) {
            if (fields.size() != columns.size())
                throw CsvError(fmt::format("{} fields, not {} (line {})", fields.size(), columns.size(), at));
            MatchRow row;
            // Fields are matched to columns by position alone, which relies on the exact header
            // comparison and the count check above.
            for (std::size_t i = 0; i < columns.size(); ++i) columns[i].set(row, fields[i]);
            rows.push_back(std::move(row));
        }
    } catch (const CsvError& e) {
        throw fail(e.what());
    }
    return rows;
}

}  // namespace MatchCsv
