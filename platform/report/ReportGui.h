#pragma once

// Text measures and drawing need Qt's GUI application object. When the
// process has none (the headless host, the tests, the server), one is made
// on first use, on the offscreen platform when no display is present.
void EnsureReportGui();
