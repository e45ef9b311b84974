#include "platform/text/cp1252.h"

#include <gtest/gtest.h>

namespace banking::text {
namespace {

TEST(Windows1252Test, EncodesOneBytePerCharacter) {
  EXPECT_EQ(toWindows1252(QString::fromUtf8("Ação çÇ €")), QByteArray("A\xE7\xE3o \xE7\xC7 \x80"));
  EXPECT_EQ(toWindows1252(QString::fromUtf8("“aspas” – Š…™ ÿ")),
            QByteArray("\x93"
                       "aspas\x94 \x96 \x8A\x85\x99 \xFF"));
  EXPECT_EQ(toWindows1252(u""), QByteArray());
}

TEST(Windows1252Test, UnrepresentableCharactersBecomeOneQuestionMarkEach) {
  // CJK, a Cyrillic letter, an emoji (a surrogate pair) and a lone surrogate.
  const QString text = QString::fromUtf8("a日bЖc😀d") + QChar(0xD800) + u'e';
  EXPECT_EQ(toWindows1252(text), QByteArray("a?b?c?d?e"));
  // 0x80 is the euro sign, so the C1 control U+0080 has no byte; U+0081 keeps its own.
  EXPECT_EQ(toWindows1252(QString(QChar(0x0080))), QByteArray("?"));
  EXPECT_EQ(toWindows1252(QString(QChar(0x0081))), QByteArray("\x81"));
}

TEST(Windows1252Test, EveryByteRoundTripsAsOneCharacter) {
  QByteArray all;
  for (int byte = 0; byte < 256; ++byte) all.append(char(byte));

  const QString text = fromWindows1252(all);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(text[0x80], QChar(0x20AC));
  EXPECT_EQ(text[0x9F], QChar(0x0178));
  EXPECT_EQ(text[0xE7], QChar(u'ç'));
  for (int undefined : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) EXPECT_EQ(text[undefined], QChar(undefined));
  EXPECT_EQ(toWindows1252(text), all);
}

TEST(Windows1252Test, DecodesEveryPositionOfLinesOfAnyLength) {
  // Lines are widened in blocks of bytes with a tail: an accented letter or a euro sign must be decoded in
  // the first block, the last one and the tail, and a plain line must stay plain.
  for (int length = 0; length <= 40; ++length) {
    const QByteArray plain(length, 'x');
    EXPECT_EQ(fromWindows1252(plain), QString(length, u'x')) << length;
    for (int at = 0; at < length; ++at) {
      for (const auto& [byte, character] : {std::pair{'\x80', u'\u20AC'}, std::pair{'\xE7', u'\u00E7'}}) {
        QByteArray bytes = plain;
        bytes[at] = byte;
        QString expected(length, u'x');
        expected[at] = QChar(character);
        EXPECT_EQ(fromWindows1252(bytes), expected) << length << " " << at;
      }
    }
  }
}

}  // namespace
}  // namespace banking::text
