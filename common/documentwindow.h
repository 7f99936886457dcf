#pragma once

namespace corvane::common {

// A window whose contents are a document of its own that it keeps in a file (a plan, say). The
// Save command asks such a window to save itself, and leaves writing results as text to the others.
class DocumentWindow
{
public:
    virtual ~DocumentWindow() = default;

    // Asks for a file name and writes the document there. False when the user cancelled or the
    // file could not be written (the window has said why).
    virtual bool saveDocumentAs() = 0;
};

} // namespace corvane::common
