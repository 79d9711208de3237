// WriteDiagramsHtml: each diagram's geometry drawn in SVG at a fixed size per grid cell, so
// the page shows what the syntax diagram window shows, with lines in place of characters.
#include "tools/veldorc/diagram_html.h"

#include <cstdio>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/diagram_layout.h"
#include "vision/platform/code_page_437.h"

namespace {

constexpr int CellWidth = 8;           // pixels per grid column
constexpr int CellHeight = 14;         // pixels per grid row
constexpr int Pad = 4;                 // around each drawing
constexpr int WrapColumns = 92;        // about the width of a printed page
constexpr int TerminalRadius = 10;     // terminals are rounded, rule names square
constexpr int TickHalf = 7;            // half the height of the start and end ticks

constexpr const char* PageStyle =
    "body{font-family:sans-serif;margin:2em;color:#111;background:#fff}"
    "h1{font-size:1.4em}h2{font-family:monospace;font-size:1.1em;margin:1.2em 0 .3em}"
    "nav ul{columns:4;padding-left:1.2em}nav a{font-family:monospace}"
    "section{break-inside:avoid;page-break-inside:avoid}"
    "svg{max-width:100%;height:auto}"
    "svg .track{stroke:#333;stroke-width:1.5;fill:none}"
    "svg .arrow{fill:#333}"
    "svg .terminal rect{fill:#e4f3e4;stroke:#1d6b1d;stroke-width:1.5}"
    "svg .rule rect{fill:#fff4cc;stroke:#7a5c00;stroke-width:1.5}"
    "svg a.rule:hover rect{fill:#ffe38a}"
    "svg text{font-family:monospace;font-size:13px;text-anchor:middle;"
    "dominant-baseline:central;fill:#111}"
    "@media print{body{margin:0}nav{display:none}}";

// Text for an element or an attribute: code page 437 as UTF-8, markup characters escaped.
std::string Escaped(std::string_view Cp437) {
  std::string Out;
  for (char C : Cp437) {
    switch (C) {
      case '&': Out += "&amp;"; break;
      case '<': Out += "&lt;"; break;
      case '>': Out += "&gt;"; break;
      case '"': Out += "&quot;"; break;
      default:
        if (static_cast<unsigned char>(C) < ' ') {
          Out += ' ';
        } else {
          Out += Cp437ToUtf8(std::string_view(&C, 1));
        }
    }
  }
  return Out;
}

// An id made of letters, digits, "_" and "-" only; other bytes as "-" and two hex digits.
std::string IdOf(std::string_view Name) {
  std::string Id = "rule-";
  for (char C : Name) {
    const unsigned char B = static_cast<unsigned char>(C);
    if ((B >= 'a' && B <= 'z') || (B >= 'A' && B <= 'Z') || (B >= '0' && B <= '9') || B == '_') {
      Id += C;
    } else {
      char Hex[4];
      std::snprintf(Hex, sizeof Hex, "-%02X", B);
      Id += Hex;
    }
  }
  return Id;
}

int PixelX(int Column) { return Pad + Column * CellWidth + CellWidth / 2; }
int PixelY(int Row) { return Pad + Row * CellHeight + CellHeight / 2; }
std::string Num(int V) { return std::to_string(V); }

class TPageWriter {
public:
  TPageWriter(const TGrammarModel& AModel, TOutputSink& AOut) : Model(AModel), Out(AOut) {
    // Each rule's id; a second rule of a name gets a number, and links go to the first.
    for (const TGrammarNode* Rule = Model.FirstRule(); Rule != nullptr; Rule = Rule->Alternative) {
      std::string Id = IdOf(Rule->Name);
      if (const int Seen = ++Uses[Id]; Seen > 1) Id += "-" + std::to_string(Seen);
      FirstIds.emplace(Rule->Name, Id);
      Ids.push_back(Id);
    }
  }

  void Page(const std::string& Name) {
    const std::string Title = "Syntax diagrams of " + Escaped(Name);
    Out.WriteLine("<!DOCTYPE html>");
    Out.WriteLine("<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">");
    Out.WriteLine("<head>");
    Out.WriteLine("<meta charset=\"utf-8\"/>");
    Out.WriteLine({"<title>", Title, "</title>"});
    Out.WriteLine({"<style>", PageStyle, "</style>"});
    Out.WriteLine("</head>");
    Out.WriteLine("<body>");
    Out.WriteLine({"<h1>", Title, "</h1>"});
    Index();
    size_t I = 0;
    for (const TGrammarNode* Rule = Model.FirstRule(); Rule != nullptr; Rule = Rule->Alternative)
      Section(*Rule, Ids[I++]);
    Out.WriteLine("</body>");
    Out.WriteLine("</html>");
  }

private:
  void Index() {
    Out.WriteLine("<nav><ul>");
    size_t I = 0;
    for (const TGrammarNode* Rule = Model.FirstRule(); Rule != nullptr; Rule = Rule->Alternative)
      Out.WriteLine({"<li><a href=\"#", Ids[I++], "\">", Escaped(Rule->Name), "</a></li>"});
    Out.WriteLine("</ul></nav>");
  }

  void Section(const TGrammarNode& Rule, const std::string& Id) {
    const TDiagram D = LayoutRule(Rule, WrapColumns);
    const std::string Width = Num(2 * Pad + D.Width * CellWidth);
    const std::string Height = Num(2 * Pad + D.Height * CellHeight);
    Out.WriteLine({"<section id=\"", Id, "\">"});
    Out.WriteLine({"<h2>", Escaped(Rule.Name), "</h2>"});
    Out.WriteLine({"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"", Width, "\" height=\"",
                   Height, "\" viewBox=\"0 0 ", Width, " ", Height, "\" role=\"img\" aria-label=\"",
                   Escaped(Rule.Name), "\">"});
    Track(D);
    for (const TDiagramBox& Box : D.Boxes) BoxShape(Box);
    Out.WriteLine("</svg>");
    Out.WriteLine("</section>");
  }

  void Track(const TDiagram& D) {
    std::string Path;
    for (const TDiagramLine& L : D.Lines) {
      Path += "M" + Num(PixelX(L.X1)) + " " + Num(PixelY(L.Y1));
      Path += L.Y1 == L.Y2 ? "H" + Num(PixelX(L.X2)) : "V" + Num(PixelY(L.Y2));
    }
    std::string Arrows;
    for (const TDiagramMark& M : D.Marks) {
      const int X = PixelX(M.X), Y = PixelY(M.Y);
      if (M.Kind == TDiagramMarkKind::Back) {
        Arrows += "M" + Num(X - 4) + " " + Num(Y) + "L" + Num(X + 4) + " " + Num(Y - 4) + "V" +
                  Num(Y + 4) + "Z";
      } else {
        Path += "M" + Num(X) + " " + Num(Y - TickHalf) + "V" + Num(Y + TickHalf);
      }
    }
    Out.WriteLine({"<path class=\"track\" d=\"", Path, "\"/>"});
    if (!Arrows.empty()) Out.WriteLine({"<path class=\"arrow\" d=\"", Arrows, "\"/>"});
  }

  void BoxShape(const TDiagramBox& Box) {
    const int Left = PixelX(Box.X), Top = PixelY(Box.Y);
    const std::string Rect = "<rect x=\"" + Num(Left) + "\" y=\"" + Num(Top) + "\" width=\"" +
                             Num((Box.W - 1) * CellWidth) + "\" height=\"" +
                             Num(2 * CellHeight) + "\"";
    const std::string Text = "<text x=\"" + Num(Left + (Box.W - 1) * CellWidth / 2) +
                             "\" y=\"" + Num(PixelY(Box.Y + 1)) + "\">" + Escaped(Box.Text) +
                             "</text>";
    if (Box.Kind == TDiagramBoxKind::Terminal) {
      Out.WriteLine({"<g class=\"terminal\">", Rect, " rx=\"", Num(TerminalRadius), "\"/>", Text,
                     "</g>"});
      return;
    }
    const std::string Target = TargetOf(std::string(Box.Node->Name));
    if (Target.empty()) {
      Out.WriteLine({"<g class=\"rule\">", Rect, "/>", Text, "</g>"});
    } else {
      Out.WriteLine({"<a class=\"rule\" href=\"#", Target, "\">", Rect, "/>", Text, "</a>"});
    }
  }

  // The id of the first rule named Name; empty when no rule is.
  std::string TargetOf(const std::string& Name) const {
    const auto Found = FirstIds.find(Name);
    return Found == FirstIds.end() ? std::string() : Found->second;
  }

  const TGrammarModel& Model;
  TOutputSink& Out;
  std::vector<std::string> Ids;        // per rule, in order
  std::unordered_map<std::string, int> Uses;  // rules per id so far
  std::unordered_map<std::string, std::string> FirstIds;  // by rule name: its first rule's id
};

}  // namespace

void WriteDiagramsHtml(const TGrammarModel& Model, const std::string& Name, TOutputSink& Out) {
  TPageWriter(Model, Out).Page(Name);
}
