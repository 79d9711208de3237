// The kinds of finding that the grammar checks report. Each kind is also the help context
// of the page that explains it, with a small example and its fix; a diagnostic carries its
// kind in HelpContext. The help file gives every kind a page of this number.
#pragma once

#include <cstdint>

enum class TFindingKind : uint16_t {
  // Names of rules
  UndefinedRule = 3010,                // error: a name is used but no rule defines it
  RuleDefinedTwice = 3011,             // warning at the second definition, note at the first
  // Rules that take no part
  UnreachableRule = 3012,              // warning: the first rule never reaches it
  UnproductiveRule = 3013,             // warning: it can derive no string of terminals
  CircularRule = 3014,                 // warning: it derives itself and nothing else (a = b. b = a.)
  // Recursion and empty parts
  LeftRecursion = 3015,                // warning: the rule calls itself before reading a symbol
  DeletableRule = 3016,                // note: the rule, option or loop body can match nothing
  EmptyLoop = 3017,                    // warning: a repetition can go round without reading
  // LL(1)
  AlternativesConflict = 3018,         // warning: two alternatives can begin with one terminal
  FollowConflict = 3019,               // warning: an option or loop can begin with what follows it
  DecisionMismatch = 3020,             // warning: the generated code tests other terminals
  // The generation and the slips behind its errors
  GenerationError = 3021,              // error: the generator's own error
  SlipHint = 3022,                     // note: what the writer most likely meant
  // What stops the Pascal compiler
  FirstRuleCalled = 3030,              // error: the first rule has no procedure to call
  HiddenProcedure = 3031,              // error: the nesting hides a procedure from its caller
  DuplicateCaseLabel = 3032,           // error: one case statement tests a symbol twice
  SetTooLarge = 3033,                  // error: more symbols than a Pascal set holds
  InvalidIdentifier = 3034,            // error: a generated name is no Pascal identifier
  NameCollision = 3035,                // error: two generated names are one to Pascal
  UndeclaredSymbol = 3036,             // error: a tested symbol is missing from TSymbole
  InvalidLiteral = 3037,               // error: a generated string or line Pascal refuses
  TooDeep = 3038,                      // error: nesting deeper than the compiler takes
  DuplicateSetElement = 3039,          // error: a loop's set names one symbol twice
};

// Every kind, in the order of its number.
inline constexpr TFindingKind AllFindingKinds[] = {
    TFindingKind::UndefinedRule,        TFindingKind::RuleDefinedTwice,
    TFindingKind::UnreachableRule,      TFindingKind::UnproductiveRule,
    TFindingKind::CircularRule,         TFindingKind::LeftRecursion,
    TFindingKind::DeletableRule,        TFindingKind::EmptyLoop,
    TFindingKind::AlternativesConflict, TFindingKind::FollowConflict,
    TFindingKind::DecisionMismatch,     TFindingKind::GenerationError,
    TFindingKind::SlipHint,             TFindingKind::FirstRuleCalled,
    TFindingKind::HiddenProcedure,      TFindingKind::DuplicateCaseLabel,
    TFindingKind::SetTooLarge,          TFindingKind::InvalidIdentifier,
    TFindingKind::NameCollision,        TFindingKind::UndeclaredSymbol,
    TFindingKind::InvalidLiteral,       TFindingKind::TooDeep,
    TFindingKind::DuplicateSetElement,
};

// The help context of a kind of finding.
constexpr uint16_t HelpContextOf(TFindingKind Kind) { return static_cast<uint16_t>(Kind); }
