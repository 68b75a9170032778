#include "platform/services/DesktopNotifications.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/DataDirectory.h"
#include "platform/services/FileLock.h"
#include "platform/services/SmallFile.h"
#include "platform/store/CorruptFile.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

}  // namespace

// What a batch holds in memory between load and save. The default values double as the schedule of
// a file that does not exist yet. The header only declares this type, so code that destroys the
// unique_ptr to it, such as the class's destructor, has to stay in this file.
struct DesktopNotifications::Schedule {
    std::int64_t nextId = 1;  // 1 to 2^31: the counter may stand just past the last identifier
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> pending;
};

namespace {

using Schedule = DesktopNotifications::Schedule;
constexpr std::int64_t kLastId = std::numeric_limits<int>::max();
// A vibration step longer than a minute is no pattern a phone plays.
constexpr std::int64_t kMaxVibrationMs = 60'000;

// ---- reading, with every value checked: anything unexpected makes the whole file damaged ----

std::int64_t IntIn(const json& j, const char* key, std::int64_t lo, std::int64_t hi) {
    const json& v = j.at(key);
    if (!v.is_number_integer()) throw std::runtime_error(fmt::format("\"{}\" is not an integer", key));
    const auto n = v.get<std::int64_t>();
    // Non-negative numbers are parsed as unsigned, and one above 2^63-1 turns negative in n:
    // 18446744073709551615 becomes -1, which a lower limit of -1000 would let through. The cast
    // needs hi to be non-negative, as it is in the calls here.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi))
        throw std::runtime_error(fmt::format("\"{}\" is out of range", key));
    if (n < lo || n > hi) throw std::runtime_error(fmt::format("\"{}\" is out of range", key));
    return n;
}

const json& ArrayAt(const json& j, const char* key) {
    const json& v = j.at(key);
    // Looping over a JSON object walks its values and looping over null does nothing, so without
    // this test a wrong type could pass for a list.
    if (!v.is_array()) throw std::runtime_error(fmt::format("\"{}\" is not a list", key));
    return v;
}

template <typename Enum>
Enum EnumIn(const json& j, const char* key, std::initializer_list<Enum> allowed) {
    // The window only bounds the number; the list decides. An importance of 1 lies inside the
    // window but matches none of 0, 2, 3 and 4, so it throws.
    const auto n = IntIn(j, key, -1000, 1000);
    for (Enum e : allowed)
        if (static_cast<std::int64_t>(e) == n) return e;
    throw std::runtime_error(fmt::format("\"{}\" has an unknown value {}", key, n));
}

// system_clock counts nanoseconds in 64 bits: about ±292 years around 1970.
constexpr std::int64_t kMaxUnixSeconds = 9'000'000'000;

// Each key is required: at throws when one is missing and get when its type is wrong, so a single
// bad field makes the whole file count as damaged.
NotificationChannel ChannelFrom(const json& j) {
    NotificationChannel c;
    c.id = j.at("id").get<std::string>();
    c.name = j.at("name").get<std::string>();
    c.description = j.at("description").get<std::string>();
    c.importance = EnumIn(j, "importance", {NotificationImportance::None, NotificationImportance::Low,
                                            NotificationImportance::Default, NotificationImportance::High});
    c.group = j.at("group").get<std::string>();
    c.canBypassDnd = j.at("canBypassDnd").get<bool>();
    c.canShowBadge = j.at("canShowBadge").get<bool>();
    c.enableLights = j.at("enableLights").get<bool>();
    c.enableVibration = j.at("enableVibration").get<bool>();
    for (const json& ms : ArrayAt(j, "vibrationPattern")) {
        if (!ms.is_number_integer()) throw std::runtime_error("\"vibrationPattern\" holds a non-integer");
        // Unsigned values are compared as unsigned, so a huge one cannot wrap into the range. 0
        // and 60000 pass; -1 and 60001 do not.
        if (ms.is_number_unsigned() ? ms.get<std::uint64_t>() > static_cast<std::uint64_t>(kMaxVibrationMs)
                                    : ms.get<std::int64_t>() < 0 || ms.get<std::int64_t>() > kMaxVibrationMs)
            throw std::runtime_error("\"vibrationPattern\" holds a step out of range");
        c.vibrationPattern.push_back(ms.get<std::int64_t>());
    }
    c.lockScreenVisibility = EnumIn(j, "lockScreenVisibility", {LockScreenVisibility::Secret,
                                                                LockScreenVisibility::Private, LockScreenVisibility::Public});
    return c;
}

ScheduledNotification NotificationFrom(const json& j) {
    ScheduledNotification n;
    n.id = static_cast<int>(IntIn(j, "id", 1, kLastId));
    n.channelId = j.at("channelId").get<std::string>();
    n.title = j.at("title").get<std::string>();
    n.text = j.at("text").get<std::string>();
    // The limit keeps the conversion to nanoseconds from overflowing: 9,000,000,000 s is 9.0e18
    // ns, below the 64-bit maximum of about 9.22e18.
    n.fireTime = NotificationTime(std::chrono::seconds(IntIn(j, "fireTime", -kMaxUnixSeconds, kMaxUnixSeconds)));
    return n;
}

Schedule Parse(const std::string& text) {
    const json j = json::parse(text);
    Schedule s;
    s.nextId = IntIn(j, "nextId", 1, kLastId + 1);
    for (const json& c : ArrayAt(j, "channels")) s.channels.push_back(ChannelFrom(c));
    // Each entry is compared with those read before it; the bound i + 1 < size leaves out the
    // entry itself. The counter then moves past it: a file with nextId 3 and a pending identifier
    // 7 loads with nextId 8.
    for (const json& n : ArrayAt(j, "pending")) {
        s.pending.push_back(NotificationFrom(n));
        for (std::size_t i = 0; i + 1 < s.pending.size(); ++i)
            if (s.pending[i].id == s.pending.back().id)
                throw std::runtime_error(fmt::format("identifier {} is used twice", s.pending.back().id));
        // An identifier handed out again would let the reminders command remove the wrong one.
        s.nextId = std::max<std::int64_t>(s.nextId, std::int64_t{s.pending.back().id} + 1);
    }
    return s;
}

// What a batch found at the file's path: the schedule, or nothing usable (the batch then goes on
// without the file, and `problem` says why).
struct Loaded {
    Schedule schedule;
    std::string problem;
};

std::string MovedAside(const std::optional<fs::path>& aside) {
    return aside ? fmt::format("moved it to \"{}\"", aside->string()) : std::string("it could not be moved aside");
}

// Something that is no schedule at all stands in the way: moved aside when it can be, else left
// where it is and not used (writing through a pipe would wait for a reader).
Loaded SetAside(const fs::path& file, const std::string& what) {
    const auto aside = CorruptFile::MoveAside(file);
    if (aside) {
        Debug::LogError(fmt::format("Notification schedule \"{}\" {}; {}; starting an empty schedule", file.string(),
                                    what, MovedAside(aside)));
        return {};
    }
    Debug::LogError(fmt::format("Notification schedule \"{}\" {}; {}, so the reminders are not changed this run",
                                file.string(), what, MovedAside(aside)));
    return {{}, fmt::format("\"{}\" {} and could not be moved aside", file.string(), what)};
}

Loaded Load(const fs::path& file) {
    const SmallFileRead read = ReadSmallFile(file, DesktopNotifications::kMaxFileBytes);
    switch (read.outcome) {
        case SmallFileRead::Outcome::Absent:
            return {};  // no schedule yet
        case SmallFileRead::Outcome::NotRegular:
            return SetAside(file, fmt::format("is {}, not a file", read.reason));
        case SmallFileRead::Outcome::TooLarge:
            return SetAside(file, fmt::format("is too large ({} bytes; a schedule has at most {})", read.size,
                                              DesktopNotifications::kMaxFileBytes));
        case SmallFileRead::Outcome::Unreadable: {
            // Kept as it is: the player's reminders may be in it once it can be read again.
            const std::string problem = fmt::format("\"{}\" cannot be read ({})", file.string(), read.reason);
            Debug::LogError(fmt::format("Notification schedule {}; it is left as it is and the reminders are not "
                                        "changed this run",
                                        problem));
            return {{}, problem};
        }
        case SmallFileRead::Outcome::Read:
            break;
    }
    try {
        return {Parse(read.contents), {}};
    } catch (const std::exception& e) {
        const auto aside = CorruptFile::MoveAside(file);
        Debug::LogError(fmt::format("Notification schedule \"{}\" is damaged ({}); {}; starting an empty schedule",
                                    file.string(), e.what(), MovedAside(aside)));
        return {};
    }
}

// ---- writing ----

json ToJson(const NotificationChannel& c) {
    // The keys must match those ChannelFrom asks for, and the enumerations are stored as the
    // numbers EnumIn compares with. A key renamed on one side only makes the next load treat the
    // file as damaged.
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", static_cast<int>(c.importance)},
            {"group", c.group},
            {"canBypassDnd", c.canBypassDnd},
            {"canShowBadge", c.canShowBadge},
            {"enableLights", c.enableLights},
            {"enableVibration", c.enableVibration},
            {"vibrationPattern", c.vibrationPattern},
            {"lockScreenVisibility", static_cast<int>(c.lockScreenVisibility)}};
}

json ToJson(const ScheduledNotification& n) {
    // The cast loses nothing, since SendNotification floors to whole seconds and NotificationFrom
    // reads whole seconds. On its own it would cut towards zero, taking -1.5 s to -1 s.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(n.fireTime.time_since_epoch()).count();
    return {{"id", n.id}, {"channelId", n.channelId}, {"title", n.title}, {"text", n.text}, {"fireTime", seconds}};
}

bool Save(const fs::path& file, const Schedule& s) {
    // Starts as an array so that an empty list is written as [] and not as null, which ArrayAt
    // refuses.
    json channels = json::array();
    for (const auto& c : s.channels) channels.push_back(ToJson(c));
    json pending = json::array();
    for (const auto& n : s.pending) pending.push_back(ToJson(n));
    const json j = {{"nextId", s.nextId}, {"channels", std::move(channels)}, {"pending", std::move(pending)}};
    // Titles are data: bytes that are not UTF-8 are replaced rather than aborting the save.
    const std::string text = j.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    std::string error;
    if (WriteFileAtomically(file, text, &error)) return true;
    Debug::LogError(fmt::format("Notification schedule \"{}\" cannot be saved: {}", file.string(), error));
    return false;
}

}  // namespace

DesktopNotifications::DesktopNotifications(fs::path file, std::chrono::milliseconds lockWait)
    : _file(std::move(file)), _lockWait(lockWait) {}

DesktopNotifications::~DesktopNotifications() {
    if (_batchDepth > 0) {
        // A depth of 1 makes this single EndBatch the outermost one, however many batches were
        // left open. Its result has no one to go to, so a failed save shows only in the log.
        _batchDepth = 1;
        EndBatch();
    }
}

fs::path DesktopNotifications::DefaultFile() { return DataDirectory::Get() / "notifications.json"; }

// ---- batches ----

// The lock on "<file>.lock" is held from the first call of a batch to its end, so the reminders
// command never changes the file between this batch's read and its write. Exclusive even for
// reads, since a read may move a damaged file aside. Best effort: without the lock file (a
// read-only folder) the batch still runs. A lock that stays busy for the whole wait leaves the
// file alone for this batch.
void DesktopNotifications::BeginBatch() {
    if (_batchDepth++ > 0) return;
    _problem.clear();
    _withoutFile = false;
    _lock = std::make_unique<FileLock>(_file.string() + ".lock", _lockWait);
    if (_lock->state() == FileLock::State::Busy) {
        _withoutFile = true;
        _problem = fmt::format("\"{}\" is locked by another run of the game", _file.string());
        Debug::LogWarning(fmt::format("Notification schedule {} (waited {} ms); the reminders are not changed this run",
                                      _problem, _lockWait.count()));
        return;
    }
    // A write in progress holds the lock: with it held, any temporary file is a killed run's.
    if (_lock->state() == FileLock::State::Held && !_leftoversChecked) {
        _leftoversChecked = true;
        if (const auto removed = RemoveLeftoverTemporaryFiles(_file); !removed.empty())
            Debug::Log(fmt::format("Removed {} leftover temporary file{} of the notification schedule \"{}\"",
                                   removed.size(), removed.size() == 1 ? "" : "s", _file.string()));
    }
}

bool DesktopNotifications::EndBatch() {
    if (_batchDepth == 0 || --_batchDepth > 0) return true;
    bool saved = true;
    if (_changed && _withoutFile) {
        saved = false;  // the reason is in the log already
    } else if (_cache && _changed) {
        ++_fileWrites;
        saved = Save(_file, *_cache);
    }
    _cache.reset();
    _changed = false;
    _lock.reset();
    return saved;
}

DesktopNotifications::Schedule& DesktopNotifications::Read() {
    if (!_cache) {
        if (_withoutFile) {
            _cache = std::make_unique<Schedule>();
        } else {
            ++_fileReads;
            Loaded loaded = Load(_file);
            _cache = std::make_unique<Schedule>(std::move(loaded.schedule));
            if (!loaded.problem.empty()) {
                _withoutFile = true;
                _problem = std::move(loaded.problem);
            }
        }
    }
    return *_cache;
}

// ---- operations: each one a batch, or part of the caller's ----

std::vector<NotificationChannel> DesktopNotifications::GetChannels() {
    NotificationBatch batch(*this);
    // The result is copied before the guard's destructor runs, which may drop the cached schedule.
    return Read().channels;
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    NotificationBatch batch(*this);
    Schedule& s = Read();
    auto it = std::find_if(s.channels.begin(), s.channels.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (it != s.channels.end())
        *it = channel;
    else
        s.channels.push_back(channel);
    // Set without comparing, so registering an identical channel still costs a write.
    _changed = true;
}

int DesktopNotifications::SendNotification(const std::string& title, const std::string& text,
                                           NotificationTime fireTime, const std::string& channelId) {
    NotificationBatch batch(*this);
    Schedule& s = Read();
    // An unknown channel draws a warning only; the notification is scheduled all the same.
    if (std::none_of(s.channels.begin(), s.channels.end(), [&](const auto& c) { return c.id == channelId; }))
        Debug::LogWarning(fmt::format("Notification \"{}\" is scheduled on unregistered channel \"{}\"", title, channelId));
    const int id = NextNotificationId(s.nextId, s.pending);
    // floor rounds to the earlier second, before 1970 too, so the copy in memory equals what a
    // reload would give: 10.9 s is kept as 10 s.
    s.pending.push_back({id, channelId, title, text, std::chrono::floor<std::chrono::seconds>(fireTime)});
    _changed = true;
    return id;
}

void DesktopNotifications::CancelAll() {
    NotificationBatch batch(*this);
    // Channels and the counter stay: after 1 to 5 are cancelled, the next identifier is 6.
    Read().pending.clear();
    _changed = true;
}

std::vector<ScheduledNotification> DesktopNotifications::Pending() {
    NotificationBatch batch(*this);
    std::vector<ScheduledNotification> pending = Read().pending;
    // Sorts a copy and leaves the stored order alone. Being stable, it keeps notifications of the
    // same second in the order they were scheduled.
    std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    return pending;
}

bool DesktopNotifications::Remove(const std::vector<int>& ids) {
    BeginBatch();
    std::erase_if(Read().pending, [&](const auto& n) { return std::find(ids.begin(), ids.end(), n.id) != ids.end(); });
    _changed = true;
    return EndBatch();
}

}  // namespace platform
