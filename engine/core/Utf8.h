// Bytes from outside (a network reply, a file someone else wrote) turned into text the game can show.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// `bytes` as valid UTF-8: every ill-formed sequence (a stray continuation byte, a truncated sequence,
/// an overlong form, a surrogate, a value above U+10FFFF) becomes U+FFFD, one per maximal ill-formed
/// subpart, the way browsers and most runtimes decode.
std::string decodeLossy(std::string_view bytes);

/// The last character (code point) of valid UTF-8 text; empty for empty text.
std::string_view lastCharacter(std::string_view text);

}  // namespace engine::utf8
