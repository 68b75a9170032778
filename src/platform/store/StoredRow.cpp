/*
 * Turns three columns of a statement's current row into a StoreEntry. Read copies them out through
 * Column with their SQLite storage classes, then Problem judges the copies. An empty verdict gives
 * the entry a kind and a typed value; otherwise the entry carries the verdict and the raw row.
 * Describe words the offending value for that verdict. The statement must still be on its row when
 * Read is called.
 */
#include "platform/store/StoredRow.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <limits>

namespace platform::stored_row {
namespace {

constexpr std::int64_t kKindInt = 0;
constexpr std::int64_t kKindString = 1;
// Text quoted in a log line is cut here: the export carries the whole value.
constexpr std::size_t kQuotedBytes = 40;

bool IsInt32(std::int64_t v) {
    // Compared in 64 bits, before any narrowing: 2147483648 is refused here instead of wrapping to
    // a negative number.
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

StoredValue Column(sqlite3_stmt* s, int column) {
    StoredValue v;
    // The type first: reading the value as text or bytes may convert it.
    switch (sqlite3_column_type(s, column)) {
        case SQLITE_INTEGER:
            v.type = StoredValue::Type::Integer;
            v.integer = sqlite3_column_int64(s, column);
            break;
        case SQLITE_FLOAT:
            v.type = StoredValue::Type::Real;
            v.real = sqlite3_column_double(s, column);
            break;
        case SQLITE_TEXT: {
            v.type = StoredValue::Type::Text;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
            // The text call must come before the byte count, which then gives the length of the
            // UTF-8 form. Taking that length keeps embedded NULs.
            if (text) v.bytes.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(s, column)));
            break;
        }
        case SQLITE_BLOB: {
            v.type = StoredValue::Type::Blob;
            const auto* blob = static_cast<const char*>(sqlite3_column_blob(s, column));
            // SQLite returns a null pointer for a zero-length blob, so bytes stays empty and the
            // type alone tells it from NULL.
            if (blob) v.bytes.assign(blob, static_cast<std::size_t>(sqlite3_column_bytes(s, column)));
            break;
        }
        default: break;
    }
    return v;
}

namespace {

// Why no read can use the row; empty for the two shapes the store writes.
std::string Problem(const StoredRow& row) {
    using Type = StoredValue::Type;
    // The type is tested first because integer is filled in only for an INTEGER column; a kind
    // stored as TEXT "1" is refused too.
    if (row.kind.type != Type::Integer || (row.kind.integer != kKindInt && row.kind.integer != kKindString))
        return "kind " + Describe(row.kind) + " is neither 0 (integer) nor 1 (string)";
    if (row.kind.integer == kKindInt) {
        if (row.intValue.type != Type::Integer) return "int_value is " + Describe(row.intValue) + ", not an integer";
        if (!IsInt32(row.intValue.integer)) return fmt::format("int_value {} is outside 32 bits", row.intValue.integer);
        return {};
    }
    if (row.stringValue.type != Type::Text) return "string_value is " + Describe(row.stringValue) + ", not text";
    return {};
}

}  // namespace

StoreEntry Read(sqlite3_stmt* s, int first) {
    StoredRow row{Column(s, first), Column(s, first + 1), Column(s, first + 2)};
    StoreEntry r;
    r.problem = Problem(row);
    if (!r.problem.empty()) {
        r.stored = std::move(row);
    } else if (row.kind.integer == kKindInt) {
        r.kind = StoreValueKind::Int;
        // Lossless, since Problem has already checked the range.
        r.intValue = static_cast<std::int32_t>(row.intValue.integer);
    } else {
        r.kind = StoreValueKind::String;
        r.stringValue = std::move(row.stringValue.bytes);
    }
    return r;
}

std::string Describe(const StoredValue& value) {
    switch (value.type) {
        case StoredValue::Type::Null: return "NULL";
        case StoredValue::Type::Integer: return std::to_string(value.integer);
        case StoredValue::Type::Real: return fmt::format("REAL {}", value.real);
        case StoredValue::Type::Text: {
            if (value.bytes.size() <= kQuotedBytes) return fmt::format("TEXT \"{}\"", value.bytes);
            std::size_t cut = kQuotedBytes;  // not inside a UTF-8 sequence
            while (cut > 0 && (static_cast<unsigned char>(value.bytes[cut]) & 0xC0) == 0x80) --cut;
            // If a two-byte character fills bytes 39 and 40, cut steps back from 40 to 39 and the
            // whole character is dropped. The size shown is that of the full value.
            return fmt::format("TEXT \"{}...\" ({} bytes)", value.bytes.substr(0, cut), value.bytes.size());
        }
        case StoredValue::Type::Blob: return fmt::format("BLOB of {} byte{}", value.bytes.size(), value.bytes.size() == 1 ? "" : "s");
    }
    return {};
}

}  // namespace platform::stored_row
