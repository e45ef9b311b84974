#include "platform/text/cp1252.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace banking::text {

namespace {

// The characters of bytes 0x80..0x9F; the undefined bytes keep their own value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr char kUnmappable = '?';

// The character of every byte, looked up without a branch: reading a file decodes every byte of it.
constexpr std::array<char16_t, 256> kDecode = [] {
  std::array<char16_t, 256> table{};
  for (std::size_t byte = 0; byte < table.size(); ++byte)
    table[byte] = (byte >= 0x80 && byte <= 0x9F) ? kHighControls[byte - 0x80] : char16_t(byte);
  return table;
}();

// The byte of a character, or '?'.
char encode(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == c) return char(0x80 + i);
  }
  return kUnmappable;
}

}  // namespace

QByteArray toWindows1252(QStringView text) {
  QByteArray bytes;
  appendWindows1252(text, bytes);
  return bytes;
}

void appendWindows1252(QStringView text, QByteArray& bytes) {
  const qsizetype start = bytes.size();
  bytes.resize(start + text.size());
  char* const first = bytes.data();
  char* out = first + start;
  const char16_t* in = text.utf16();
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const char16_t c = in[i];
    if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) {
      ++i;  // the pair is one character
      *out++ = kUnmappable;
    } else {
      *out++ = encode(c);
    }
  }
  bytes.truncate(out - first);
}

QString fromWindows1252(QByteArrayView bytes) {
  QString text;
  fromWindows1252(bytes, text);
  return text;
}

void fromWindows1252(QByteArrayView bytes, QString& out) {
  out.resize(bytes.size());
  char16_t* dest = reinterpret_cast<char16_t*>(out.data());
  const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
  const qsizetype size = bytes.size();
  // Every byte widened as it stands (Latin-1), sixteen at a time where the processor can; then the 32 bytes
  // where Windows-1252 differs from Latin-1 (0x80-0x9F) are mended, in the few lines that hold a byte above
  // 0x7F at all.
  bool high = false;
  qsizetype i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; i + 16 <= size; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    high = high || _mm_movemask_epi8(v) != 0;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), _mm_unpacklo_epi8(v, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i + 8), _mm_unpackhi_epi8(v, zero));
  }
#endif
  for (; i < size; ++i) {
    dest[i] = src[i];
    high = high || src[i] >= 0x80;
  }
  if (!high) return;
  for (i = 0; i < size; ++i) dest[i] = kDecode[src[i]];
}

}  // namespace banking::text
