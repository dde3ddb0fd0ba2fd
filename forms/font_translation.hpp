// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pango/pango.h>

#include <memory>
#include <string>

namespace forms {

// A font as a form description stores it.
struct StoredFont {
    std::string name;  // a family, or an X logical font description (fourteen hyphens)
    int height = 0;    // pixels whatever the sign, used when the name gives no size; 0: no size
    bool bold = false;
    bool italic = false;
};

struct FontDescriptionFree {
    void operator()(PangoFontDescription* description) const {
        pango_font_description_free(description);
    }
};
using FontDescription = std::unique_ptr<PangoFontDescription, FontDescriptionFree>;

// The Pango font that a stored font stands for. Needs no display. Throws DescriptionError when
// the name does not parse.
FontDescription translateFont(const StoredFont& font);

}  // namespace forms
