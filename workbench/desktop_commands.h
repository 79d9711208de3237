// Save desktop and Load desktop: the open grammar windows to and from VELDOR.DSK in the
// current directory.
#pragma once

class TEditWindow;

// Writes the titled grammar windows, back to front; reports a file that cannot be written.
void SaveDesktop();
// Closes the windows as Close all does, with its questions, then reopens the saved ones in
// their places; a saved file that is gone is skipped with a message.
void LoadDesktop(TEditWindow* ClipboardWindow);
