// TDiagramView: railroad diagrams of rules one under another, each under a line with its
// name, in box characters coloured from the owner window's palette. A box can be selected
// (Tab, Shift+Tab, a click) and chosen (Enter, a double click); the syntax diagram window
// decides what choosing does.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "analysis/diagram_picture.h"
#include "vision/views/scroller.h"

struct TGrammarModel;

class TDiagramView : public TScroller {
public:
  TDiagramView(const TRect& Bounds, TScrollBar* AHScrollBar, TScrollBar* AVScrollBar);

  // Shows Rules (nodes of Model's tree, kept alive here) laid out for the view's width. The
  // selection stays on the box of the same place when there is one.
  void Show(std::shared_ptr<const TGrammarModel> AModel, std::vector<const TGrammarNode*> ARules);
  // Scrolls so that the diagram of Rules[Index] starts at the top.
  void ScrollToRule(size_t Index);
  // The rule shown at the top of the view (its index in Rules).
  size_t TopRule() const;
  const TDiagramBox* Selected() const;
  size_t RuleCount() const { return Rules.size(); }

  void Draw() override;
  void HandleEvent(TEvent& Event) override;
  void ChangeBounds(const TRect& Bounds) override;
  const TPalette* GetPalette() const override;

  std::function<void(const TDiagramBox&)> OnChoose;  // Enter or a double click on a box

private:
  struct TPlaced {                     // one rule's diagram on the sheet
    int Top = 0;                       // row of its name; the drawing starts below
    TDiagram Diagram;
    TDiagramPicture Picture;
  };
  void Layout();
  void Select(size_t Index);           // and scrolls it into view
  // The box at a place of the sheet, as an index into Boxes; Boxes.size() for none.
  size_t BoxAt(TPoint Sheet) const;

  std::shared_ptr<const TGrammarModel> Model;
  std::vector<const TGrammarNode*> Rules;
  std::vector<TPlaced> Sheet;          // the rules' diagrams, top to bottom
  std::vector<TDiagramBox> Boxes;      // every box, at its place on the sheet, in text order
  size_t Current = 0;                  // selected box; Boxes.size() when there is none
  int LaidOutWidth = -1;               // the width the sheet was laid out for
};
