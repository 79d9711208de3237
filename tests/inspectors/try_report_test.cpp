// The Try window's report keeps a bounded number of trace steps and tree nodes: an input
// whose run takes one step more than the bound ends its trace and its tree with a line that
// says so; one that takes exactly the bound keeps them whole.
#include <gtest/gtest.h>

#include <string>

#include "inspectors/try_report.h"

namespace {

// Every X goes through ten rules: 21 trace steps and 11 tree nodes a symbol.
constexpr const char* Chain =
    "s = { ra } .\r\nra = rb .\r\nrb = rc .\r\nrc = rd .\r\nrd = re .\r\nre = rf .\r\n"
    "rf = rg .\r\nrg = rh .\r\nrh = ri .\r\nri = rj .\r\nrj = X .\r\n";
constexpr size_t Bound = 150000;

std::string Symbols(size_t Count) {
  std::string Text;
  for (size_t I = 0; I < Count; ++I) Text += "X ";
  return Text;
}

struct TCounts {
  size_t Trace, Nodes;
  std::string LastTrace, LastChild;
};

TCounts RunOn(const TTrySession& Session, size_t Count) {
  TTryReport Report;
  EXPECT_TRUE(Session.Run(Symbols(Count), Report));
  EXPECT_EQ(Report.Verdict, TTryVerdict::Accepted);
  TCounts C{Report.Trace.size(), Report.Nodes.size(), Report.Trace.back().Text, {}};
  const TTryNode* Root = Report.Tree();
  if (Root != nullptr && Root->ChildCount > 0) {
    C.LastChild = Report.ChildOf(*Root, static_cast<int>(Root->ChildCount) - 1)->Line.Text;
  }
  return C;
}

TEST(TryReport, TraceAndTreeStopAtTheirBoundAndSaySo) {
  TTrySession Session;
  ASSERT_TRUE(Session.SetGrammar("CHAIN.GRM", Chain, {}));
  // Steps and nodes grow by a fixed count a symbol: find the inputs at either side of the bound.
  const TCounts One = RunOn(Session, 1), Two = RunOn(Session, 2);
  const size_t StepsEach = Two.Trace - One.Trace, StepsFirst = One.Trace - StepsEach;
  const size_t NodesEach = Two.Nodes - One.Nodes, NodesFirst = One.Nodes - NodesEach;
  const size_t TraceWhole = (Bound - StepsFirst) / StepsEach;
  const TCounts Below = RunOn(Session, TraceWhole);
  EXPECT_LE(Below.Trace, Bound);
  EXPECT_EQ(Below.LastTrace, "end of main block (s)");
  const TCounts Past = RunOn(Session, TraceWhole + 1);
  EXPECT_EQ(Past.Trace, Bound + 1) << "the bound, then the line that says it stops";
  EXPECT_EQ(Past.LastTrace, "... the trace stops here: the run takes more than 150,000 steps");
  const size_t TreeWhole = (Bound - NodesFirst) / NodesEach;
  EXPECT_NE(RunOn(Session, TreeWhole).LastChild.substr(0, 3), "...");
  const TCounts TreePast = RunOn(Session, TreeWhole + 1);
  EXPECT_EQ(TreePast.Nodes, Bound + 1);
  EXPECT_EQ(TreePast.LastChild, "... the tree stops here: it has more than 150,000 nodes");
}

}  // namespace
