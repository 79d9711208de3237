// TKeyWordsWindow and TPonctuationWindow: the key-word and punctuation tables of a grammar
// window, one line a row, refreshed after each successful generation of that grammar.
#pragma once

#include <string>

#include "inspectors/inspector_window.h"
#include "vision/dialogs/list_box.h"

class TGrammarSource;
class TScrollBar;

// A list box over one table of a grammar window. It reads the table in place and never
// a row past its current count; it reads nothing once that window is gone.
class TSymbolListBox : public TListBox {
public:
  TSymbolListBox(const TRect& Bounds, TScrollBar* AScrollBar, TGrammarSource* AEditWindow);
  ~TSymbolListBox() override;
  const TPalette* GetPalette() const override;
  // Takes the table's current count as the range and focuses row 0.
  void NewTable();
  virtual int TableCount() const = 0;

  TGrammarSource* EditWindow;          // the grammar window whose table is shown; not owned
};

class TKeyWordsListBox : public TSymbolListBox {
public:
  using TSymbolListBox::TSymbolListBox;
  std::string GetText(int Item, int MaxLen) override;
  int TableCount() const override;
};

class TPonctuationListBox : public TSymbolListBox {
public:
  using TSymbolListBox::TSymbolListBox;
  std::string GetText(int Item, int MaxLen) override;
  int TableCount() const override;
};

// What the two list windows share: a fixed size and the list box beside its scroll bar.
class TSymbolListWindow : public TInspectorWindow {
public:
  void RefreshList();

  TSymbolListBox* ListBox = nullptr;   // the interior; a subview

protected:
  TSymbolListWindow(const std::string& Label, uint16_t AFindCommand, const std::string& AName);
  void InsertList(TSymbolListBox* AListBox);
  TScrollBar* VScrollBar;
};

class TKeyWordsWindow : public TSymbolListWindow {
public:
  explicit TKeyWordsWindow(TGrammarSource* AEditWindow);
};

class TPonctuationWindow : public TSymbolListWindow {
public:
  explicit TPonctuationWindow(TGrammarSource* AEditWindow);
};

// Called as a grammar window is destroyed: the list boxes that show its tables let go.
void ForgetGrammarWindow(const TGrammarSource* Window);
