#include "platform/metafile/character_sets.h"

#include <algorithm>
#include <array>
#include <utility>

#include <QList>
#include <QStringDecoder>

#include "core/text.h"

namespace tavolin::metafile {
namespace {

using CodePage = std::pair<std::uint8_t, const char*>;

/// The code pages that Windows writes each character set in.
constexpr auto kCodePages = std::to_array<CodePage>({
    {128, "windows-932"},   // Shift-JIS
    {129, "windows-949"},   // Hangul
    {134, "windows-936"},   // GB2312
    {136, "windows-950"},   // Big5
    {161, "windows-1253"},  // Greek
    {162, "windows-1254"},  // Turkish
    {163, "windows-1258"},  // Vietnamese
    {177, "windows-1255"},  // Hebrew
    {178, "windows-1256"},  // Arabic
    {186, "windows-1257"},  // Baltic
    {204, "windows-1251"},  // Cyrillic
    {222, "windows-874"},   // Thai
    {238, "windows-1250"},  // Central European
});

const char* CodePageOf(std::uint8_t characterSet) {
    const auto* const found = std::ranges::find(kCodePages, characterSet, &CodePage::first);
    return found != kCodePages.end() ? found->second : nullptr;
}

void AddCharacter(DecodedText& decoded, char32_t character, std::size_t start) {
    decoded.Starts.push_back(decoded.Text.isEmpty() ? 0 : start);
    decoded.Places.push_back(decoded.Text.size());
    decoded.Text += QChar::fromUcs4(character);
}

void Finish(DecodedText& decoded, std::size_t byteCount) {
    decoded.Starts.push_back(byteCount);
    decoded.Places.push_back(decoded.Text.size());
}

/// A byte at a time, so that each character is known by the bytes that complete it. A double-byte character takes
/// two, and a lead byte at the end of the text, which completes none, is dropped.
DecodedText DecodeByCodePage(std::string_view bytes, const char* codePage) {
    QStringDecoder decoder(codePage);
    DecodedText decoded;
    std::size_t start = 0;
    for (std::size_t end = 1; end <= bytes.size(); ++end) {
        const QString characters = decoder.decode(QByteArrayView(bytes.data() + end - 1, 1));
        for (const char32_t character : characters.toUcs4()) {
            AddCharacter(decoded, character < U' ' ? U' ' : character, start);
            start = end;
        }
    }
    Finish(decoded, bytes.size());
    return decoded;
}

}  // namespace

DecodedText DecodeText(std::string_view bytes, Repertoire repertoire, std::uint8_t characterSet) {
    const char* const codePage = CodePageOf(characterSet);
    if (repertoire == Repertoire::Letters && codePage) return DecodeByCodePage(bytes, codePage);
    DecodedText decoded;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char32_t character = IsControl(bytes[i]) ? U' ' : SignOf(bytes[i], repertoire);
        if (character != 0) AddCharacter(decoded, character, i);
    }
    Finish(decoded, bytes.size());
    return decoded;
}

}  // namespace tavolin::metafile
