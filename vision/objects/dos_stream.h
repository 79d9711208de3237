// TDosStream: a stream over one file, as the help file and the editors read and write them.
// After the first error every operation does nothing until Reset; reads then give zeros.
#pragma once

#include <cstdint>
#include <string>

// Open modes.
constexpr uint16_t stCreate = 0x3C00;     // create or empty, read and write
constexpr uint16_t stOpenRead = 0x3D00;   // an existing file, read only
constexpr uint16_t stOpenWrite = 0x3D01;  // an existing file, write only
constexpr uint16_t stOpen = 0x3D02;       // an existing file, read and write

// Status values.
constexpr int16_t stOk = 0;           // no error
constexpr int16_t stError = -1;       // access error, or a content its reader rejected
constexpr int16_t stInitError = -2;   // the file could not be opened
constexpr int16_t stReadError = -3;   // read past the end, or a read failed
constexpr int16_t stWriteError = -4;  // a write failed
constexpr int16_t stGetError = -5;    // unknown object type read
constexpr int16_t stPutError = -6;    // unregistered object type written

class TDosStream {
 public:
  // Opens FileName in Mode; Status is stOk when the file is open, stInitError
  // (ErrorInfo holding the system's error number) when it is not. A directory
  // never opens.
  TDosStream(const std::string& FileName, uint16_t Mode) noexcept;
  virtual ~TDosStream();
  TDosStream(const TDosStream&) = delete;
  TDosStream& operator=(const TDosStream&) = delete;

  virtual void Error(int16_t Code, int16_t Info) noexcept;  // records the first error
  void Reset() noexcept;                                     // clears Status and ErrorInfo

  void Read(void* Buf, uint32_t Count) noexcept;   // all Count bytes, or stReadError
  void Write(const void* Buf, uint32_t Count) noexcept;
  void Seek(int32_t Pos) noexcept;                 // from the file's start
  int32_t GetPos() noexcept;                       // -1 after an error
  int32_t GetSize() noexcept;                      // -1 after an error
  void Truncate() noexcept;                        // cuts the file at the position

  int16_t Status = stOk;     // stOk or the first error's code
  int16_t ErrorInfo = 0;     // the system's error number of that error
  int Handle = -1;           // the file descriptor; -1 when not open
};
