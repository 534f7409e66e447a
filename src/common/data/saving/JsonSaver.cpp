/*
 * Turns saves, loads and side copies into jobs for the shared writer thread. The public operations
 * first run the messages left by earlier jobs, then queue their own work under the key's path and
 * hand the ticket to Finish. Code inside the queued lambdas runs on the writer's thread, so it
 * passes its log lines to Post instead of logging. Loading also decodes byte-order marks and puts
 * unreadable bytes aside within the same job, ahead of any later save of that key.
 */
#include "common/data/saving/JsonSaver.h"

#include <fmt/format.h>

#include <fstream>
#include <glm/vec4.hpp>

#include "common/data/saving/SavedKeysData.h"
#include "common/framework/logging/TesselLogger.h"
#include "engine/async/Waits.h"
#include "engine/scene/World.h"

namespace common {
namespace {

// Channels run from 0 to 1, so 235 of 255 is about 0.92: yellow for a file that is not there, red
// for one that cannot be read, orange for a deletion.
const glm::vec4 MissingColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
const glm::vec4 FailureColor{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 DeleteColor{0.9f, 0.54f, 0.11f, 1.0f};

// Picks the length by the size of the code: U+00E9 needs two bytes, 0xC0 | 3 and 0x80 | 0x29,
// giving C3 A9. Surrogates are not checked here; Utf16ToUtf8 replaces them before calling.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// A lone or misplaced surrogate becomes U+FFFD, an odd last byte is dropped.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](std::size_t i) -> char32_t {
        // Through unsigned char, because a plain char of 0x80 or more may be negative and would
        // spoil the shifted value.
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? char32_t(a << 8 | b) : char32_t(b << 8 | a);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t code = unit(i);
        // The test of i + 3 comes before unit(i + 2), which reads two bytes, so a high surrogate
        // at the very end is not paired with bytes past the view.
        if (code >= 0xD800 && code < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
            // Ten bits come from each half: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600. The extra step of 2 skips the low half, which would otherwise be read again
            // as a lone surrogate.
            code = 0x10000 + ((code - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (code >= 0xD800 && code < 0xE000) {
            code = 0xFFFD;
        }
        AppendUtf8(out, code);
    }
    return out;
}

// The text of a file, as UTF-8: a UTF-8 byte-order mark is dropped and UTF-16 with one is converted.
std::string DecodeText(std::string bytes) {
    const std::string_view view = bytes;
    if (view.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
    if (view.starts_with("\xFF\xFE")) return Utf16ToUtf8(view.substr(2), false);
    if (view.starts_with("\xFE\xFF")) return Utf16ToUtf8(view.substr(2), true);
    return bytes;
}

// True for empty text as well, since nothing is found there either.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::error_code error;
    // Checked before opening, because opening something like a pipe could block the writer's
    // thread. A dangling link also ends here, as the check follows links.
    if (!std::filesystem::is_regular_file(file, error)) throw std::runtime_error("it is not a file");
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw std::system_error(error, "cannot measure " + file.string());
    // Refused before the buffer is allocated. Exactly 16777216 bytes (16 << 20) still pass.
    if (size > JsonSaver::MaxFileBytes)
        throw std::runtime_error(
            fmt::format("it has {} bytes, more than the {} a save file may have", size, JsonSaver::MaxFileBytes));
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    std::string bytes(static_cast<std::size_t>(size), '\0');
    stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (stream.bad()) throw std::system_error(errno, std::generic_category(), "cannot read " + file.string());
    // The file may have shrunk since it was measured; without this cut the text would end in zero
    // bytes.
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    return bytes;
}

}  // namespace

JsonSaver::JsonSaver() : _folder(engine::DataFolder::Default()) {}

std::filesystem::path JsonSaver::GetPath(std::string_view relativePath) const {
    return GetPath(_folder, relativePath);
}

// The ending is appended, not swapped in, so a key with a dot keeps all of it: "a.b" becomes
// "a.b.json".
std::filesystem::path JsonSaver::GetPath(const engine::DataFolder& folder, std::string_view relativePath) {
    return folder.Path() / (std::string(relativePath) + ".json");
}

// The messages run last because a job posts them before its ticket is done, so the ones from this
// job are already waiting. Without a world there are no frames to wait for: a load must block, as
// its caller reads the result next, while a save returns and its messages stay for a later
// RunPosted or FlushPendingWrites.
engine::Task<> JsonSaver::Finish(std::shared_ptr<const SaveFileWriter::Ticket> ticket, bool needResult) {
    SaveFileWriter& writer = SaveFileWriter::Shared();
    if (!ticket->Done()) {
        if (engine::World::TryCurrent())
            co_await engine::WaitUntil([ticket] { return ticket->Done(); });
        else if (needResult)
            writer.Flush();
    }
    writer.RunPosted();
}

engine::Task<> JsonSaver::SaveText(std::string relativePath, std::string text) {
    SaveFileWriter& writer = SaveFileWriter::Shared();
    writer.RunPosted();
    auto ticket =
        writer.Write(GetPath(relativePath), std::move(text), [&writer, relativePath](const std::string& problem) {
            // The failure callback runs on the writer's thread, so the line is posted, with its
            // strings copied because this call may be long over by then.
            writer.Post([relativePath, problem] {
                engine::Log::Error("Enable to save data due to: {} (while saving {}; the old file is unchanged)",
                                   problem, relativePath);
            });
        });
    return Finish(std::move(ticket), false);
}

engine::Task<> JsonSaver::LoadText(std::string relativePath,
                                   std::function<void(std::string_view, std::string_view)> parse) {
    SaveFileWriter& writer = SaveFileWriter::Shared();
    writer.RunPosted();
    const std::filesystem::path file = GetPath(relativePath);
    auto ticket = writer.Run(file, [&writer, file, parse = std::move(parse)] {
        std::error_code error;
        // Looks at the entry itself without following a link, so a dangling link counts as present
        // and is reported as unreadable, not as missing.
        if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) {
            writer.Post([path = file.string()] {
                TesselLogger::Log("Cannot load file at " + path + ". File doesn't exist", MissingColor,
                                  TesselLogTag::System);
            });
            return;
        }
        std::string bytes;
        bool haveBytes = false;
        std::string problem;
        try {
            bytes = ReadBytes(file);
            haveBytes = true;
            const std::string text = DecodeText(bytes);
            // A blank file counts as having no record: parse is not called, nothing is logged and
            // no side copy is made.
            if (IsBlank(text)) return;
            parse(text, file.filename().string());
            return;
        } catch (const std::exception& failure) {
            // Failures of reading, decoding and parse all end here as text, because an exception
            // leaving the job would end the process.
            problem = failure.what();
        } catch (...) {
            problem = "an unknown failure";
        }
        // Kept before anything can overwrite it: the next save would replace the only copy.
        const std::filesystem::path side = SaveFileWriter::FreeSideName(file, "unreadable");
        // Once read, the raw bytes are written out, not the decoded text, so the copy matches the
        // file. When ReadBytes itself failed, for example on a file that is too large, the file is
        // copied on disk instead.
        std::string kept;
        try {
            if (haveBytes)
                SaveFileWriter::WriteWhole(side, bytes);
            else
                std::filesystem::copy_file(file, side);
            kept = fmt::format("its bytes are kept as {}", side.filename().string());
        } catch (const std::exception& failure) {
            kept = fmt::format("it could not be kept aside ({})", failure.what());
        }
        writer.Post([path = file.string(), name = file.filename().string(), problem, kept] {
            TesselLogger::LogError("Failed to load data due to: " + problem + " (reading " + path + ")", FailureColor,
                                   TesselLogTag::System);
            engine::Log::Error("{} cannot be read ({}); {}, and a new one will be written", name, problem, kept);
        });
    });
    return Finish(std::move(ticket), true);
}

engine::Task<> JsonSaver::KeepCopy(std::string relativePath, std::string tag, std::string reason) {
    SaveFileWriter& writer = SaveFileWriter::Shared();
    writer.RunPosted();
    const std::filesystem::path file = GetPath(relativePath);
    // Queued as work on the same file, so it sees the saves started before it, and a later save
    // cannot take the place of one queued ahead of it.
    auto ticket = writer.Run(file, [&writer, file, tag, reason] {
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(file, error))) return;
        const std::filesystem::path side = SaveFileWriter::FreeSideName(file, tag);
        std::string kept;
        try {
            std::filesystem::copy_file(file, side);
            kept = fmt::format("a copy is kept as {}", side.filename().string());
        } catch (const std::exception& failure) {
            kept = fmt::format("it could not be copied ({})", failure.what());
        }
        writer.Post(
            [name = file.filename().string(), reason, kept] { engine::Log::Error("{}: {}; {}", name, reason, kept); });
    });
    return Finish(std::move(ticket), false);
}

// SaveData calls this directly when the text could not be made. No job exists yet, so it can log
// at once, with the same wording as a failed write.
void JsonSaver::ReportUnsaved(std::string_view relativePath, std::string_view problem) {
    engine::Log::Error("Enable to save data due to: {} (while saving {}; the old file is unchanged)", problem,
                       relativePath);
}

void JsonSaver::ClearAllData() {
    ClearAllData(engine::DataFolder::Default());
}

void JsonSaver::ClearAllData(const engine::DataFolder& folder) {
    // A write still queued would bring a deleted file back.
    FlushPendingWrites();
    for (const std::string_view key : SavedKeysData::AllKeys) {
        const std::filesystem::path file = GetPath(folder, key);
        // Skipped so that the log names only files that were really deleted.
        if (!std::filesystem::exists(file)) continue;
        std::filesystem::remove(file);
        TesselLogger::Log("Delete file at path " + file.string(), DeleteColor, TesselLogTag::System);
    }
}

void JsonSaver::FlushPendingWrites() {
    SaveFileWriter& writer = SaveFileWriter::Shared();
    // Flush has to come first: the messages of jobs still running are posted only as those jobs
    // end.
    writer.Flush();
    writer.RunPosted();
}

}  // namespace common
