#pragma once

// Maps the font names the pages and windows use to the metric-compatible
// fonts from Debian's packages. Call once after the application object exists.
void installFontSubstitutions();
