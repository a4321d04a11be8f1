#pragma once

class TForm;

// Shows the form's window modally and runs a nested event loop until the
// form's modal result is set. A form that no widget shows gets a plain
// window of its caption and client size for the time of the loop; closing
// that window closes the form (a modal form then answers Cancel).
void RunModalLoop(TForm& form);
