// TGroupReplays: the bytes of bracket groups as they were written, so that a group written
// again in the same state is copied instead of written anew. A group that closes on an
// earlier bracket than the one its writing stopped at is written again from there, so
// groups nested that way double the output at each level; a copy writes it at the speed
// of memory. Used by the option and repetition writer (alternatives).
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/byte_buffer.h"
#include "grammar/grammar_node.h"
#include "grammar/node_table.h"

struct TCodeWriter;

// The state a group's writing starts from, as far as it reads it: the indentation of its
// lines, the depth of its tests, an empty line due, whether an error stands.
struct TGroupStart {
  int Level = 0;
  int Depth = 0;
  int IfIndent = 0;
  int CaseIndent = 0;
  bool PendingBlank = false;
  bool Error = false;
  bool operator==(const TGroupStart&) const = default;
};

// How a stray bracket found the error standing before it: its own, one of a bracket of the
// same text (moved to it), or another one (replaced).
enum class TStrayFinding : uint8_t { Own, SameText, Other };

// A stray bracket's look at the error standing when the group began.
struct TStrayLook {
  const TGrammarNode* Stray;
  TStrayFinding Finding;
};

// What a group's writing leaves besides its bytes. Not the case indent: a group is copied
// only once written from one state twice before, which only the re-walk after a stray
// bracket does, with its error standing; a case then writes no branch, so every group
// leaves the indent it began with, part of the state it is copied in.
struct TGroupEnd {
  bool PendingBlank = false;
  const TGrammarNode* Writing = nullptr;  // the writer's symbol being written
  bool ErrorChanged = false;           // the group set or moved the error; then:
  std::string ErrorMsg;                //   the error standing at its end,
  TSourcePos ErrorPos;                 //   its place,
  const TGrammarNode* StrayError = nullptr;  // and its stray bracket, when one set it last
};

// A group's writing kept: its bytes and what it leaves.
struct TGroupCopy {
  std::size_t Begin = 0;               // its bytes in the log
  std::size_t End = 0;
  std::vector<TStrayLook> Looks;       // what its stray brackets found standing at its start
  TGroupEnd After;
};

// One group's writing as last seen. Most groups are written once: copies are made only
// for those written again, one for each way its stray brackets found the error standing
// (the group may follow an error of its own text, or another one), a few at the most.
struct TGroupRecord {
  static constexpr int MaxCopies = 4;
  TGroupStart Start;                   // the state it was written from
  bool Seen = false;                   // written from Start: kept the next time
  uint8_t Kept = 0;                    // copies held from Start: Copy[0 .. Kept - 1]
  uint8_t Made = 0;                    // copies made for it: Copy[0 .. Made - 1]
  uint8_t Next = 0;                    // the copy a new one replaces once MaxCopies are held
  uint32_t Copy[MaxCopies] = {};       // indices in Copies
};

// The replays of one GenerateCode call.
struct TGroupReplays {
  // A group being written and kept: where its bytes begin in the log and what its stray
  // brackets found standing before the group set an error.
  struct TKeeping {
    uint32_t Record;                   // index in Records
    std::size_t Begin;
    uint64_t StartChanges;             // GenErrorChanges when it began
    std::vector<TStrayLook> Looks;
  };

  TNodeTable<uint32_t> RecordOf;       // by opening bracket: 1 + index in Records, 0 none
  std::vector<TGroupRecord> Records;
  std::vector<TGroupCopy> Copies;
  std::vector<TKeeping> Keeping;       // the groups being kept, innermost last
  TByteBuffer Log;                     // the bytes of the groups kept, one after the other,
                                       // and the lines of the groups being kept
};

// How the stray bracket Stray finds the error standing (EmitOptionOrRepeat's choice).
TStrayFinding StrayFinding(const TCodeWriter& W, const TGrammarNode* Stray);
// Writes the group that Open opens with Write, or copies it when it was written before from
// the same state; the writer's state ends as Write would leave it.
void WriteOrReplayGroup(TCodeWriter& W, const TGrammarNode* Open,
                        void (*Write)(TCodeWriter&, const TGrammarNode*));
// A stray bracket's look at the error standing: kept for every group being kept that set
// no error yet, since what the group does then depends on the state it began from.
void NoteStrayLook(TCodeWriter& W, const TGrammarNode* Stray, TStrayFinding Finding);
// Keeps a line just written in the log, when a group is being kept (WriteCodeLine).
void KeepLine(TCodeWriter& W, std::initializer_list<std::string_view> Pieces, std::size_t Indent,
              bool Blank);
