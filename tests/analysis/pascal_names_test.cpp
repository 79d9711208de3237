// Which names Pascal reads as one identifier: a letter first, then letters and digits.
#include <gtest/gtest.h>

#include "analysis/pascal_names.h"

TEST(PascalNames, AnIdentifierBeginsWithALetter) {
  const std::pair<const char*, bool> Cases[] = {
      {"a1", true}, {"Rule", true}, {"1a", false}, {"9", false}, {"", false}, {"a b", false},
  };
  for (const auto& [Name, Identifier] : Cases) EXPECT_EQ(IsPascalIdentifier(Name), Identifier) << Name;
}
