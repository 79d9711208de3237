// ShowAbout: a 30 by 12 information box in the middle of the desktop.
#include "workbench/about_box.h"

#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/dialogs/message_box.h"

void ShowAbout() {
  TRect Bounds(0, 0, 30, 12);
  Bounds.Move((DeskTop->Size.X - 30) / 2, (DeskTop->Size.Y - 12) / 2);
  MessageBoxRect(Bounds, AboutText, mfInformation | mfOKButton);
}
