// The game's saver: each record is a JSON file in the player's data folder, written on a background thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/data/saving/ISaver.h"
#include "common/data/saving/SaveFileWriter.h"
#include "engine/device/DataFolder.h"
#include "engine/inject/Deps.h"

namespace common {

/// Holds nothing but the folder: every instance reads and writes the same files through SaveFileWriter::Shared(), so
/// saves of one key take effect in the order they were started, whichever instance started them, and the file ends
/// with the text of the last. docs/save-format.md describes the files and what keeps them whole through a crash.
///
/// A file that cannot be read (malformed, mistyped, nested too deep, larger than MaxFileBytes) gives nothing, and
/// before anything can overwrite it its bytes are kept beside it as "<key>.json.unreadable-<n>", with an error in the
/// engine log. A failed write ("Enable to save data due to: ...") leaves the previous file whole; nothing is retried.
class JsonSaver final : public ISaver {
public:
    using Interfaces = engine::Implements<ISaver>;

    /// A progress file is a few kilobytes; a larger one than this is taken as damage and not read.
    static constexpr std::uintmax_t MaxFileBytes = 16u << 20;

    /// In the game's data folder, `$XDG_DATA_HOME/milepost/`.
    JsonSaver();
    explicit JsonSaver(engine::DataFolder folder) : _folder(std::move(folder)) {}

    engine::Task<> LoadText(std::string relativePath,
                            std::function<void(std::string_view text, std::string_view source)> parse) override;
    engine::Task<> SaveText(std::string relativePath, std::string text) override;
    engine::Task<> KeepCopy(std::string relativePath, std::string tag, std::string reason) override;

    /// Deletes the files of SavedKeysData::AllKeys that exist, once the writes already started have ended. A failure
    /// to delete is thrown and leaves the files of later keys alone. For the developer tools.
    static void ClearAllData();
    static void ClearAllData(const engine::DataFolder& folder);

    /// Blocks until every save started so far is on the disk, then logs what went wrong. The application calls it
    /// as it ends, after its last saves; no frame before that waits for the disk.
    static void FlushPendingWrites();

    const engine::DataFolder& Folder() const { return _folder; }

protected:
    void ReportUnsaved(std::string_view relativePath, std::string_view problem) override;

private:
    /// The key's file: the folder, "/", the key, ".json".
    std::filesystem::path GetPath(std::string_view relativePath) const;
    static std::filesystem::path GetPath(const engine::DataFolder& folder, std::string_view relativePath);
    /// Resumes on the first frame after the writer has finished the ticket's work, then logs what it posted. With no
    /// frame loop running it blocks until then when `needResult`, and otherwise returns at once.
    static engine::Task<> Finish(std::shared_ptr<const SaveFileWriter::Ticket> ticket, bool needResult);

    engine::DataFolder _folder;
};

}  // namespace common
