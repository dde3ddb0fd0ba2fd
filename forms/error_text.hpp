#pragma once

#include <string>
#include <string_view>

namespace forms {

// The text of the error dialog for an exception's message: the message as a sentence, an empty
// line and the two choices. The message is taken as it is: no markup, no format directives.
std::string errorDialogText(std::string_view message);

}  // namespace forms
