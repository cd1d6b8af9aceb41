// Test records whose damage shows: "gen=<g>;len=<n>;" then n characters that depend on g and on their
// position, then ";end=<g>". A torn, zero-filled, mixed or bit-flipped record fails parseRecord.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::test {

inline char recordBodyChar(std::uint64_t generation, std::size_t index) {
    return static_cast<char>('a' + (generation * 7 + index) % 26);
}

inline std::string makeRecord(std::uint64_t generation, std::size_t length = 64) {
    std::string text = "gen=" + std::to_string(generation) + ";len=" + std::to_string(length) + ";";
    for (std::size_t i = 0; i < length; ++i) text += recordBodyChar(generation, i);
    return text + ";end=" + std::to_string(generation);
}

/// The generation of a complete record, or nothing.
inline std::optional<std::uint64_t> parseRecord(std::string_view text) {
    const auto number = [&](std::string_view prefix, char stop) -> std::optional<std::uint64_t> {
        if (text.substr(0, prefix.size()) != prefix) return std::nullopt;
        text.remove_prefix(prefix.size());
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end == text.data() + text.size() || *end != stop) return std::nullopt;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
        return value;
    };
    const auto generation = number("gen=", ';');
    if (!generation) return std::nullopt;
    const auto length = number("len=", ';');
    if (!length || text.size() < *length) return std::nullopt;
    for (std::size_t i = 0; i < *length; ++i)
        if (text[i] != recordBodyChar(*generation, i)) return std::nullopt;
    text.remove_prefix(*length);
    if (text != ";end=" + std::to_string(*generation)) return std::nullopt;
    return generation;
}

}  // namespace engine::test
