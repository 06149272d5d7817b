// The readable text of an HTML page, as the desktop's browser panel shows it: tags dropped, block ends made line
// breaks, runs of white space joined and the common entities decoded. Scripts and styles are not text.
#pragma once

#include <string>
#include <string_view>

namespace platform::browser {

std::string PageText(std::string_view html);
// The text of the page's <title>, or empty.
std::string PageTitle(std::string_view html);

}  // namespace platform::browser
