// Loading and saving an editor's text: CR LF normalisation, the buffer's size limit, and a save
// that writes a temporary file first so that the old file and its .BAK survive any failure.
#pragma once

#include <string>
#include <string_view>

enum class TLoadResult { Ok, ReadError, TooLarge, NoMemory };
// BackupError: the previous version could not become NAME.BAK; nothing was changed.
enum class TSaveResult { Ok, CreateError, WriteError, BackupError };

// Each line feed not preceded by a carriage return gets one.
std::string NormalizeLineEnds(std::string_view Text);

// Reads a regular file whole; TooLarge when it, or its normalised text, passes MaxBytes;
// NoMemory when no buffer could be had for it.
TLoadResult LoadTextFile(const std::string& Path, size_t MaxBytes, std::string& Text) noexcept;

// NAME.BAK beside the file: the extension replaced by ".BAK".
std::string BackupFileName(const std::string& Path);

// Writes Front then Back as the file's new content. Links are followed to their target; the
// target keeps its permission bits and owner. With Backup the previous version becomes NAME.BAK.
// On failure the file, its .BAK and the directory are as they were, and Error (when given)
// holds the errno of the step that failed.
TSaveResult SaveTextFile(const std::string& Path, std::string_view Front, std::string_view Back,
                         bool Backup, int* Error = nullptr) noexcept;
