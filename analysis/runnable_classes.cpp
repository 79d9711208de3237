// The try run's token classes handed to the runnable program's writer.
#include "analysis/runnable_classes.h"

static_assert(static_cast<int>(TTokenClass::Literal) == static_cast<int>(TWordClass::Literal) &&
              static_cast<int>(TTokenClass::Identifier) == static_cast<int>(TWordClass::Identifier) &&
              static_cast<int>(TTokenClass::Number) == static_cast<int>(TWordClass::Number) &&
              static_cast<int>(TTokenClass::String) == static_cast<int>(TWordClass::String));

TWordClassOf RunnableClassOf(TTokenClassChoices Choices) {
  return [Choices = std::move(Choices)](std::string_view KeyWord) {
    auto Chosen = Choices.find(KeyWord);
    const TTokenClass Class = Chosen != Choices.end() ? Chosen->second : DefaultTokenClass(KeyWord);
    return static_cast<TWordClass>(Class);
  };
}
