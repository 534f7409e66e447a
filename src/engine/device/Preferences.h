// Small values kept across runs by key, in an SQLite file that survives a crash at any moment.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Every key is read into memory on opening; Set and Delete change only memory and note the key, and Flush writes
/// the noted keys in one transaction. The file is `<folder>/prefs.sqlite`, one table
/// `prefs(key TEXT PRIMARY KEY, value)` holding integers, reals or texts, in WAL mode with synchronous=NORMAL: a
/// crash loses at most the last flushes, never the file. A damaged or unreadable file is moved aside as
/// `prefs.sqlite.damaged-<n>` and a new one started, with an error in the log; if no file can be made the values live
/// in memory only. Closing flushes. One instance per file; not thread-safe.
class Preferences final {
public:
    static constexpr std::string_view FileName = "prefs.sqlite";

    /// Creates the folder if needed.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// A Get of a key holding another kind of value gives the default.
    void SetInt(std::string_view key, std::int64_t value);
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
    /// Kept exactly: stored as a real that holds the float.
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes what changed since the last flush. False when it could not (logged, unless the store has no file);
    /// the changes stay noted for the next try.
    bool Flush();
    bool Save() { return Flush(); }

    /// False while the values live in memory only, because no file could be opened or made.
    bool OnDisk() const { return _database != nullptr; }
    const std::filesystem::path& FilePath() const { return _file; }

private:
    using Value = std::variant<std::int64_t, double, std::string>;
    struct CloseDatabase {
        void operator()(sqlite3* database) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    void Set(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;
    // These return an SQLite result code and leave what went wrong in _lastProblem.
    /// Opens the file and reads every key into _values.
    int Open();
    /// Writes the noted keys in one transaction.
    int Write();
    int Fail(int code);
    void Close();
    void SetAside(const std::string& problem);

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string, std::less<>> _dirty;  // Keys set or deleted since the last flush.
    bool _clearAll = false;                     // DeleteAll since the last flush.
    std::string _lastProblem;

    // Declared before the statements, so that they are finalised first.
    std::unique_ptr<sqlite3, CloseDatabase> _database;
    Statement _upsert;
    Statement _delete;
};

}  // namespace engine
