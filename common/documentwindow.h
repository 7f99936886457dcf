#pragma once

namespace corvane::common {

// A window whose contents are a document of its own that it keeps in a file (a plan, say). The
// Save command asks such a window to save itself, and leaves writing results as text to the others;
// Exit asks it to settle its unsaved changes before the program ends.
class DocumentWindow
{
public:
    virtual ~DocumentWindow() = default;

    // Asks for a file name and writes the document there. False when the user cancelled or the
    // file could not be written (the window has said why).
    virtual bool saveDocumentAs() = 0;

    // Writes the document to the file it was opened from or last saved to, without asking; a
    // document without a file yet asks for a name as saveDocumentAs() does.
    virtual bool saveDocument() { return saveDocumentAs(); }

    // Asks the user what to do with the document's unsaved changes (Save, Don't Save or Cancel) and
    // does it; asks nothing when there are none. False when the user cancelled or saving failed:
    // whatever was about to close the document stops.
    virtual bool settleChanges() = 0;
};

} // namespace corvane::common
