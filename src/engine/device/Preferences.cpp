/*
 * Holds the preferences in memory and mirrors them to one SQLite table. The constructor loads the
 * table into `_values`; getters and setters then work on memory alone, with changed keys noted in
 * `_dirty` and a full wipe in `_clearAll`, until `Flush` writes them in one transaction. A damaged
 * file is moved aside and replaced, at start-up or during a flush. When no database can be opened
 * at start-up, values stay in memory and `Flush` returns false while changes are waiting.
 */
#include "engine/device/Preferences.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Codes that say the file itself is bad, rather than busy or out of room.
bool MeansDamaged(int code) {
    // The low byte is the primary code; extended codes add detail in the bits above it.
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_IOERR:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

}  // namespace

// `sqlite3_close_v2` puts off the real close until the last statement is finalized.
void Preferences::CloseDatabase::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}
void Preferences::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Preferences::Preferences(const std::filesystem::path& folder) : _file(folder / FileName) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    int code = Open();
    // SQLITE_CANTOPEN also comes when the folder is missing, and then there is no file to move
    // aside.
    if (code != SQLITE_OK && MeansDamaged(code) && std::filesystem::exists(_file, ignored)) {
        SetAside(_lastProblem);
        // The failed load may have read some rows before the error; they must not mix with the new
        // file's.
        _values.clear();
        code = Open();
    }
    if (code != SQLITE_OK) {
        Log::Error("Preferences: cannot open {} ({}); keeping values in memory only", _file.string(), _lastProblem);
        // Leaves `_database` null, which `Flush` takes as memory only.
        Close();
        _values.clear();
    }
}

Preferences::~Preferences() {
    // Must come before `Close`, which drops the connection and statements it writes with.
    Flush();
    Close();
}

// Copies the message at once, because SQLite may replace it on the next call on the connection.
// Without a connection it falls back to the general text for the code.
int Preferences::Fail(int code) {
    _lastProblem = _database ? sqlite3_errmsg(_database.get()) : sqlite3_errstr(code);
    return code;
}

int Preferences::Open() {
    Close();
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(_file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually gives a handle even when opening fails. Owning it before the check lets
    // `Fail` read its message and gets it closed later.
    _database.reset(raw);
    if (opened != SQLITE_OK) return Fail(opened);
    // Waits up to 1000 ms for another connection's lock before giving up with SQLITE_BUSY.
    sqlite3_busy_timeout(raw, 1000);
    for (const char* setup : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
                              "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)"})
        if (const int code = sqlite3_exec(raw, setup, nullptr, nullptr, nullptr); code != SQLITE_OK) return Fail(code);

    const auto prepare = [&](const char* sql, Statement& statement) {
        sqlite3_stmt* prepared = nullptr;
        const int code = sqlite3_prepare_v3(raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement.reset(prepared);
        return code;
    };
    Statement check;
    if (const int code = prepare("PRAGMA quick_check", check); code != SQLITE_OK) return Fail(code);
    if (const int code = sqlite3_step(check.get()); code != SQLITE_ROW) return Fail(code);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    // A sound file gives the single row "ok"; otherwise the first row describes a problem.
    // Returning SQLITE_CORRUPT makes `MeansDamaged` true for the caller.
    if (!verdict || std::string_view(verdict) != "ok") {
        _lastProblem = verdict ? verdict : "the integrity check failed";
        return SQLITE_CORRUPT;
    }
    check.reset();

    Statement select;
    if (const int code = prepare("SELECT key, value FROM prefs", select); code != SQLITE_OK) return Fail(code);
    int step = SQLITE_OK;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        // The length is asked for after the text, since fetching the text may convert the value. A
        // NULL key loads as an empty one of 0 bytes.
        const std::string keyText(key ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        // The value column has no declared type, so a row keeps the type it was bound with: a
        // float of 2.0 comes back as a float, not as an integer.
        switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_INTEGER:
                _values.insert_or_assign(keyText, sqlite3_column_int64(select.get(), 1));
                break;
            case SQLITE_FLOAT:
                _values.insert_or_assign(keyText, sqlite3_column_double(select.get(), 1));
                break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 1));
                _values.insert_or_assign(
                    keyText, std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 1))));
                break;
            }
            default:  // NULL or BLOB: not something this store writes.
                break;
        }
    }
    // The loop also ends on an error; only SQLITE_DONE means that the whole table was read.
    if (step != SQLITE_DONE) return Fail(step);

    // Kept prepared along with `_delete`, so that `Write` can run them once per key without
    // parsing the SQL again.
    if (const int code = prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", _upsert); code != SQLITE_OK)
        return Fail(code);
    if (const int code = prepare("DELETE FROM prefs WHERE key = ?1", _delete); code != SQLITE_OK) return Fail(code);
    return SQLITE_OK;
}

// Statements go before the connection they belong to.
void Preferences::Close() {
    _upsert.reset();
    _delete.reset();
    _database.reset();
}

void Preferences::SetAside(const std::string& problem) {
    Close();
    std::error_code error;
    std::filesystem::path aside;
    // Takes the first free number: with damaged-1 and damaged-2 present it is damaged-3, so
    // earlier files are not overwritten.
    for (int n = 1;; ++n) {
        aside = WithSuffix(_file, "." + std::string("damaged-") + std::to_string(n));
        if (!std::filesystem::exists(aside, error)) break;
    }
    std::filesystem::rename(_file, aside, error);
    if (error) {
        Log::Error("Preferences: {} is damaged ({}) and cannot be moved aside ({}); removing it", _file.string(),
                   problem, error.message());
        std::filesystem::remove(_file, error);
    } else {
        Log::Error("Preferences: {} is damaged ({}); moved aside as {} and started anew", _file.string(), problem,
                   aside.filename().string());
    }
    // A log or index left beside the old file must not be applied to the new one.
    if (std::filesystem::exists(WithSuffix(_file, "-wal"), error))
        std::filesystem::rename(WithSuffix(_file, "-wal"), WithSuffix(aside, "-wal"), error);
    // Has work to do only when the log could not be renamed.
    std::filesystem::remove(WithSuffix(_file, "-wal"), error);
    // SQLite rebuilds this index from the log, so it need not be kept.
    std::filesystem::remove(WithSuffix(_file, "-shm"), error);
}

// Setting an equal value marks nothing, so it costs no write. The type counts too: the integer 1
// and the float 1.0 differ.
void Preferences::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    if (found != _values.end() && found->second == value) return;
    if (found != _values.end())
        found->second = std::move(value);
    else
        _values.emplace(std::string(key), std::move(value));
    _dirty.emplace(key);
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void Preferences::SetInt(std::string_view key, std::int64_t value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    // A double holds every float exactly, so `GetFloat` gives back the value that was set.
    Set(key, static_cast<double>(value));
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// A key that holds another type gives the fallback; nothing is converted.
std::int64_t Preferences::GetInt(std::string_view key, std::int64_t fallback) const {
    const Value* value = Find(key);
    return value && std::holds_alternative<std::int64_t>(*value) ? std::get<std::int64_t>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Value* value = Find(key);
    return value && std::holds_alternative<double>(*value) ? static_cast<float>(std::get<double>(*value)) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Value* value = Find(key);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) return;
    _values.erase(found);
    // A dirty key without a value is how a deletion is recorded; `Write` turns it into a DELETE.
    _dirty.emplace(key);
}

void Preferences::DeleteAll() {
    _values.clear();
    // The wipe covers these changes. Keys set afterwards are marked again and written after it.
    _dirty.clear();
    _clearAll = true;
}

// The marks are cleared only after a successful write, so after a failure the same changes are
// still waiting.
bool Preferences::Flush() {
    if (_dirty.empty() && !_clearAll) return true;
    if (!_database) return false;
    int code = Write();
    if (code != SQLITE_OK && MeansDamaged(code)) {
        // The file went bad under us: start a new one and write everything into it.
        SetAside(_lastProblem);
        // `Open` loads rows into `_values`, so the current values are held apart meanwhile and
        // then put back over whatever it read.
        std::map<std::string, Value, std::less<>> kept = std::move(_values);
        code = Open();
        _values = std::move(kept);
        // Every value is now marked, since the new file lacks the unchanged ones too. The wipe
        // matters if the old file could be neither moved nor removed.
        _clearAll = true;
        for (const auto& [key, value] : _values) _dirty.insert(key);
        if (code == SQLITE_OK) code = Write();
    }
    if (code != SQLITE_OK) {
        Log::Error("Preferences: cannot write {} ({})", _file.string(), _lastProblem);
        return false;
    }
    _dirty.clear();
    _clearAll = false;
    return true;
}

// Writes all waiting changes in one transaction, so the file gets either all of them or none, and
// leaves clearing the marks to `Flush`.
int Preferences::Write() {
    sqlite3* database = _database.get();
    if (!database) return SQLITE_CANTOPEN;
    const auto exec = [&](const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr); };
    const auto run = [&](sqlite3_stmt* statement) {
        const int code = sqlite3_step(statement);
        // Readies the statement for the next key and drops its pointers to text that was bound
        // without a copy.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return code == SQLITE_DONE ? SQLITE_OK : code;
    };
    // Takes the write lock at once, so a busy file shows here and not halfway through the changes.
    int code = exec("BEGIN IMMEDIATE");
    // Comes before the keys, so that values set after `DeleteAll` survive it.
    if (code == SQLITE_OK && _clearAll) code = exec("DELETE FROM prefs");
    for (auto key = _dirty.begin(); code == SQLITE_OK && key != _dirty.end(); ++key) {
        const auto bindKey = [&](sqlite3_stmt* statement) {
            // SQLITE_STATIC means no copy is made; the text stays put in `_dirty` until `run` has
            // cleared the binding.
            sqlite3_bind_text(statement, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        };
        const Value* value = Find(*key);
        if (!value) {
            bindKey(_delete.get());
            code = run(_delete.get());
            continue;
        }
        sqlite3_stmt* upsert = _upsert.get();
        bindKey(upsert);
        if (const auto* number = std::get_if<std::int64_t>(value))
            sqlite3_bind_int64(upsert, 2, *number);
        else if (const auto* real = std::get_if<double>(value))
            sqlite3_bind_double(upsert, 2, *real);
        else {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_text(upsert, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        code = run(upsert);
    }
    if (code == SQLITE_OK) code = exec("COMMIT");
    if (code == SQLITE_OK) return SQLITE_OK;
    // Must come before the ROLLBACK, which would replace the message.
    Fail(code);
    // Autocommit is off only inside a transaction. If BEGIN failed, or SQLite has already rolled
    // back by itself, there is nothing to undo.
    if (!sqlite3_get_autocommit(database)) exec("ROLLBACK");
    return code;
}

}  // namespace engine
