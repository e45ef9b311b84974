// The two duplicata forms as pages: every item at its line and column, the printer file of the Kolvenhart
// form, the amount in words in its lines, and the customer's document.

#include <gtest/gtest.h>

#include <QMap>

#include "platform/matrix/matrix_printer.h"
#include "platform/text/amount_words.h"
#include "platform/ui/scripted_ui.h"
#include "printing/duplicatas/drovalune_form.h"
#include "printing/duplicatas/duplicata_extenso.h"
#include "printing/duplicatas/kolvenhart_form.h"

namespace banking::printing::duplicatas {
namespace {

using text::Decimal;

// The parsed optional is dereferenced directly, so only well-formed literals such as "12345.6" are
// passed here.
Decimal dec(const char* text) {
  return *Decimal::parse(QString::fromLatin1(text));
}

// One expected piece of text on a page: the one-based line and column where it starts, and the
// text found there.
struct Item {
  int line;
  int column;
  QString text;
};

// The lines the items make on a page of blanks: each item at its column, nothing anywhere else.
QMap<int, QString> expectedLines(const QList<Item>& items) {
  // Each line begins empty and grows only as far as its rightmost item, so a line's expected text
  // never ends in blanks beyond its last item.
  QMap<int, QString> lines;
  for (const Item& item : items) {
    QString& line = lines[item.line];
    const int end = item.column - 1 + int(item.text.size());
    if (line.size() < end) line = line.leftJustified(end, u' ');
    line.replace(item.column - 1, item.text.size(), item.text);
  }
  return lines;
}

// Customer 1's details as one duplicata of invoice 1234. The title number here, "001234-1", is
// eight characters, which the column counts below rely on.
DuplicataKolvenhart kolvenhart() {
  DuplicataKolvenhart d;
  d.chave = 101;
  d.dataEmissao = QDate(2026, 3, 9);
  d.notaSaida = Decimal::fromInt(1234);
  d.valor = dec("12345.6");
  d.numeroTitulo = QStringLiteral("001234-1");
  d.dataVencimento = QDate(2026, 4, 8);
  d.razaoSocial = QStringLiteral("Mercado Bom Preço Ltda");
  d.endereco = QStringLiteral("Rua Barão de Jaguara 1020");
  d.cidade = QStringLiteral("Campinas");
  d.uf = QStringLiteral("SP");
  d.cep = QStringLiteral("13015-001");
  d.cgc = QStringLiteral("45.381.726/0001-50");
  d.inscricaoEstadual = QStringLiteral("244.118.902.113");
  return d;
}

TEST(KolvenhartForm, EveryItemFollowsTheBlanksOfItsLine) {
  // A hundred characters of words split 90 and 10 fill the first two word lines and leave the
  // third empty.
  const QString words(100, u'W');
  const QStringList lines = linhasKolvenhart(kolvenhart(), {words.left(90), words.mid(90), QString()});
  // A Kolvenhart duplicata is always 36 lines. Lines with no item must be empty strings, because
  // expected.value gives an empty QString for them.
  ASSERT_EQ(lines.size(), 36);
  // Columns worked out from the blank counts: line 10 is 38 blanks, "001234" (6), 17 blanks, "12.345,60"
  // (9), 17 blanks, "001234-1" (8), 9 blanks, the due date; line 19 is 47 blanks, "Campinas" (8), 54 blanks.
  const QMap<int, QString> expected = expectedLines({
      {6, 91, "09/03/2026"},
      {10, 39, "001234"},
      {10, 62, "12.345,60"},
      {10, 88, "001234-1"},
      {10, 105, "08/04/2026"},
      {17, 48, "Mercado Bom Preço Ltda"},
      {18, 48, "Rua Barão de Jaguara 1020"},
      {19, 48, "Campinas"},
      {19, 110, "SP"},
      {20, 48, "Campinas - SP"},
      {20, 104, "13015-001"},
      {21, 48, "Rua Barão de Jaguara 1020"},
      {22, 48, "45.381.726/0001-50"},
      {22, 109, "244.118.902.113"},
      {25, 48, words.left(90)},
      {26, 48, QString(10, u'W')},
      {27, 48, ""},
  });
  for (int line = 1; line <= 36; ++line) EXPECT_EQ(lines[line - 1], expected.value(line)) << "line " << line;
}

TEST(KolvenhartForm, NullDatesPrintNothingAndTheNumbersLineKeepsItsBlanks) {
  DuplicataKolvenhart d = kolvenhart();
  d.dataEmissao = QDate();
  d.dataVencimento = QDate();
  const QStringList lines = linhasKolvenhart(d, {QStringLiteral("X"), QString(), QString()});
  EXPECT_EQ(lines[5], QString(90, u' '));
  EXPECT_EQ(lines[9], QString(38, u' ') + "001234" + QString(17, u' ') + "12.345,60" + QString(17, u' ') +
                          "001234-1" + QString(9, u' '));
}

TEST(KolvenhartForm, ThePrinterFileIsCondensedAroundThirtySixLinesPerDuplicata) {
  const QStringList one = linhasKolvenhart(kolvenhart(), {QStringLiteral("DOZE MIL"), QString(), QString()});
  // Two duplicatas in one printer file. Each starts with the condensed code on its first line,
  // which is blank. The whole file ends with the code that cancels condensed mode.
  const QByteArray file = arquivoKolvenhart({one, one});
  EXPECT_TRUE(file.startsWith(QByteArray("\x1b\x0f\r\n")));
  EXPECT_TRUE(file.endsWith(QByteArray("\r\n\x1b\x12\r\n")));
  // Chopping the final CR LF keeps split from giving a trailing empty element. After it, index i
  // is form line i + 1, and the last element is the closing code. That is 36 + 36 + 1 = 73
  // elements.
  const QList<QByteArray> lines = file.chopped(2).split('\n');
  ASSERT_EQ(lines.size(), 2 * 36 + 1);
  EXPECT_EQ(lines[36], QByteArray("\x1b\x0f\r"));  // the second duplicata starts condensed again
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) EXPECT_TRUE(lines[i].endsWith('\r')) << i;
  EXPECT_EQ(lines.last(), QByteArray("\x1b\x12"));
  // Accented letters go without their accents, one byte each.
  EXPECT_EQ(lines[16], QByteArray(47, ' ') + "Mercado Bom Preco Ltda\r");
  EXPECT_EQ(lines[9].indexOf("001234"), 38);

  // With nothing to print the file is only the closing line.
  EXPECT_EQ(arquivoKolvenhart({}), QByteArray("\x1b\x12\r\n"));
}

TEST(KolvenhartForm, TextPagesHoldOneDuplicataEachWithoutControlCodes) {
  const QStringList one = linhasKolvenhart(kolvenhart(), {QStringLiteral("DOZE MIL"), QString(), QString()});
  // Pages are separated by form feeds, with none after the last one: two duplicatas give exactly
  // two pieces. Text pages keep the accents in UTF-8.
  const QStringList pages = QString::fromUtf8(paginasKolvenhart({one, one})).split(u'\f');
  ASSERT_EQ(pages.size(), 2);
  const QStringList lines = pages[1].split(u'\n');
  EXPECT_EQ(lines[0], QString());
  EXPECT_EQ(lines[16], QString(47, u' ') + "Mercado Bom Preço Ltda");
  EXPECT_EQ(lines[24], QString(47, u' ') + "DOZE MIL");
  EXPECT_FALSE(pages[0].contains(QChar(0x1b)));
}

TEST(DuplicataWords, KolvenhartTakesOneTwoOrThreeLinesOfNinety) {
  struct Case {
    const char* value;
    int lines;
  };
  // One amount for each line count. Joining the three lines must give back the whole upper-cased
  // text, so splitting loses no character, not even spaces. Lines past the last used one are empty
  // strings.
  for (const Case& c : {Case{"45", 1}, Case{"987654.32", 2}, Case{"454454454454.54", 3}}) {
    const std::optional<ExtensoDuplicata> e = extensoKolvenhart(dec(c.value));
    ASSERT_TRUE(e) << c.value;
    EXPECT_EQ(e->texto, text::ValorPorExtenso(dec(c.value)));
    ASSERT_EQ(e->linhas.size(), 3);
    EXPECT_EQ(e->linhas.join(QString()), e->texto.toUpper()) << c.value;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(e->linhas[i].isEmpty(), i >= c.lines) << c.value << " line " << i;
    for (const QString& line : e->linhas) EXPECT_LE(line.size(), 90);
  }
  // The Kolvenhart words keep their accents when upper-cased.
  EXPECT_EQ(extensoKolvenhart(dec("3"))->linhas[0], QStringLiteral("TRÊS REAIS"));
  // Negative amounts and one trillion give no words at all, rather than a partial text.
  EXPECT_FALSE(extensoKolvenhart(dec("-1")));
  EXPECT_FALSE(extensoKolvenhart(dec("1000000000000")));
}

TEST(DuplicataWords, DrovaluneFillsThreeLinesOfFortyThreeWithAsterisks) {
  // 94 characters of words: two full lines and 8 characters of the third, then the asterisks.
  const std::optional<ExtensoDuplicata> e = extensoDrovalune(dec("987654.32"));
  ASSERT_TRUE(e);
  // The text is the words, a blank and 135 asterisks. The three lines take only the first 129
  // characters, in slices of 43. Here that is 43 + 43 + "CENTAVOS " (9) + 34 asterisks.
  EXPECT_EQ(e->texto, text::ValorPorExtenso(dec("987654.32")) + u' ' + QString(135, u'*'));
  EXPECT_EQ(e->linhas,
            (QStringList{"NOVECENTOS E OITENTA E SETE MIL SEISCENTOS ",
                         "E CINQUENTA E QUATRO REAIS E TRINTA E DOIS ", "CENTAVOS " + QString(34, u'*')}));
  // Accents go before upper-casing; a short amount leaves two lines of asterisks.
  const std::optional<ExtensoDuplicata> tres = extensoDrovalune(dec("3"));
  ASSERT_TRUE(tres);
  // "três reais" loses its accent and is upper-cased. With its blank it makes 11 characters, so 32
  // asterisks complete the first line and the other two lines are all asterisks.
  EXPECT_EQ(tres->linhas,
            (QStringList{"TRES REAIS " + QString(32, u'*'), QString(43, u'*'), QString(43, u'*')}));
  // Words longer than the three lines would print a cut amount.
  EXPECT_GT(text::ValorPorExtenso(dec("454454454.54")).size(), 129);
  // Words longer than 129 characters, or a negative amount, give no value.
  EXPECT_FALSE(extensoDrovalune(dec("454454454.54")));
  EXPECT_FALSE(extensoDrovalune(dec("-0.01")));
}

TEST(DuplicataDocument, CnpjForTypeJAndCpfOtherwise) {
  struct Case {
    const char* cgc;
    const char* tipo;
    const char* printed;
  };
  // Type "J" formats 14 characters as a CNPJ and pads 13 digits with a leading zero. Any other
  // type, even empty, formats a CPF: "00052998224725" keeps its last 11 digits. Letters are
  // upper-cased in their places. An empty or 16-character value prints as given.
  const Case cases[] = {
      {"45.381.726/0001-50", "J", "45.381.726/0001-50"}, {"45381726000150", "J", "45.381.726/0001-50"},
      {"5.381.726/0001-50", "J", "05.381.726/0001-50"},  {"529.982.247-25", "F", "529.982.247-25"},
      {"529.982.247-25", "", "529.982.247-25"},          {"00052998224725", "F", "529.982.247-25"},
      {"12.abc.345/01de-35", "J", "12.ABC.345/01DE-35"}, {"", "J", ""},
      {"1234567890123456", "J", "1234567890123456"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(documentoDrovalune(QString::fromUtf8(c.cgc), QString::fromUtf8(c.tipo)),
              QString::fromUtf8(c.printed))
        << c.cgc << " " << c.tipo;
}

class DrovaluneForm : public ::testing::Test {
 protected:
  // The printer is opened before each test prints into it.
  void SetUp() override { printer.Abrir(); }

  static DuplicataDrovalune duplicata() {
    DuplicataDrovalune d;
    d.chave = 9611;
    d.numeroTitulo = QStringLiteral("002005");
    d.dataEmissao = QDate(2026, 3, 12);
    d.dataVencimento = QDate(2026, 4, 11);
    d.valor = dec("987654.32");
    d.abatimento = dec("50");
    d.acordo = QStringLiteral("REF. ACORDO COMERCIAL");
    d.especieCobranca = QStringLiteral("Duplicata mercantil");
    d.razaoSocial = QStringLiteral("Agropecuária Rio Pardo Ltda");
    d.endereco = QStringLiteral("Rodovia SP-340 Km 221 s/n");
    d.cep = QStringLiteral("13720-000");
    d.cgc = QStringLiteral("07.456.219/0001-49");
    d.tipoPessoa = QStringLiteral("J");
    d.inscricaoEstadual = QStringLiteral("512.774.309.118");
    d.pracaPagamento = QStringLiteral("Avenida Nasser 3300 - CEP.13720-410 - Rio Pardo-SP");
    d.bairroCobranca = QStringLiteral("Vila Pereira");
    d.cidade = QStringLiteral("Rio Pardo");
    d.uf = QStringLiteral("SP");
    d.representante = QStringLiteral("12 - Representações Paulista Ltda");
    d.notaDiaSaida = QStringLiteral("13");
    // The three installments add up to the duplicata's amount: 329218.11 + 329218.11 + 329218.10 =
    // 987654.32.
    d.observacoes = {{"NF", "2005", "1/3", dec("329218.11")},
                     {"NF", "2005", "2/3", dec("329218.11")},
                     {"NF", "2005", "3/3", dec("329218.1")}};
    return d;
  }

  // Every test prints a single duplicata, so only the first page is inspected.
  const matrix::Page& page() const { return printer.document().pages.at(0); }

  ui::ScriptedUi ui;
  matrix::MatrixPrinter printer{ui};
};

TEST_F(DrovaluneForm, EveryItemAtItsLineAndColumn) {
  const QStringList extenso = extensoDrovalune(dec("987654.32"))->linhas;
  imprimirDrovalune(printer, duplicata(), QStringLiteral("CONDICOES"), extenso);
  const QMap<int, QString> expected = expectedLines({
      {7, 56, "12 DE MARÇO DE 2026"},
      {9, 7, "MARÇO"},
      {9, 22, "2026"},
      {11, 29, "002005"},
      {11, 38, "R$"},
      {11, 41, "987.654,32"},
      {11, 53, "002005"},
      {11, 62, "11/04/2026"},
      {13, 36, "R$ 50,00 REF. ACORDO COMERCIAL"},
      {14, 38, "CONDICOES"},
      {15, 39, "Agropecuária Rio Pardo Ltda"},
      {16, 39, "Rodovia SP-340 Km 221 s/n"},
      {17, 39, "Rio Pardo"},
      {17, 66, "13720-000"},
      {17, 77, "SP"},
      {18, 39, "Avenida Nasser 3300 - CEP.13720-410 - Rio Pardo-SP"},
      {19, 39, "Vila Pereira"},
      {20, 39, "07.456.219/0001-49"},
      {20, 66, "512.774.309.118"},
      {22, 38, extenso[0].trimmed()},
      {23, 38, extenso[1].trimmed()},
      {24, 38, extenso[2]},
      {31, 29, "13"},
      {32, 29, "Duplicata mercantil"},
      {33, 29, "REPRESENTANTE.: 12 - Representações Paulista Ltda"},
      // Observation rows from line 13: columns 2, 5, 13 and the amount right-aligned in 17-26.
      {13, 2, "NF"},
      {13, 5, "2005"},
      {13, 13, "1/3"},
      {13, 17, " 329218,11"},
      {14, 2, "NF"},
      {14, 5, "2005"},
      {14, 13, "2/3"},
      {14, 17, " 329218,11"},
      {15, 2, "NF"},
      {15, 5, "2005"},
      {15, 13, "3/3"},
      {15, 17, " 329218,10"},
  });
  // Every line of the page is compared, so text outside the listed items fails the test.
  for (int line = 1; line <= page().lineCount(); ++line)
    EXPECT_EQ(page().text(line), expected.value(line)) << "line " << line;
  // The styles the form asks for: compressed 17 for the title, rebate, conditions and customer details,
  // 12 for the due date, the default pitch elsewhere.
  EXPECT_EQ(page().styleAt(11, 29).pitch, 17);
  EXPECT_EQ(page().styleAt(11, 41).pitch, 10);
  EXPECT_EQ(page().styleAt(11, 62).pitch, 12);
  EXPECT_EQ(page().styleAt(14, 38).pitch, 17);
  EXPECT_EQ(page().styleAt(17, 39).pitch, 10);
  EXPECT_EQ(page().styleAt(17, 66).pitch, 17);
  EXPECT_EQ(page().styleAt(20, 66).pitch, 17);
  EXPECT_EQ(page().styleAt(22, 38).pitch, 10);
}

TEST_F(DrovaluneForm, ProducerDiscountAndDueOnPresentation) {
  DuplicataDrovalune d = duplicata();
  d.abatimento.reset();
  d.desconto = dec("24.69");
  d.dataDesconto = QDate(2026, 3, 25);
  // A due date equal to the issue date prints "C/Apresen." in the due date's place.
  d.dataVencimento = d.dataEmissao;
  d.produtorEndereco = QStringLiteral("Estrada do Cascavel Km 7");
  d.produtorCidade = QStringLiteral("Caconde");
  // The producer's address, city, state and registration replace the customer's. A producer postal
  // code of only blanks falls back to the receivable's "13720-000" at column 66.
  d.produtorCep = QStringLiteral("   ");  // blank: the receivable's
  d.produtorUf = QStringLiteral("MG");
  d.produtorInscricao = QStringLiteral("PR-0091");
  d.notaDiaSaida = QStringLiteral(" ");
  imprimirDrovalune(printer, d, QString(), {});
  EXPECT_EQ(page().textAt(11, 62, 10), QStringLiteral("C/Apresen."));
  EXPECT_EQ(page().text(13).mid(35), QStringLiteral("  24,69") + QString(17, u' ') + "25/03/2026");
  EXPECT_EQ(page().text(14).mid(26), QString());
  EXPECT_EQ(page().text(16).mid(38), QStringLiteral("Estrada do Cascavel Km 7"));
  EXPECT_EQ(page().text(17).mid(38), QStringLiteral("Caconde") + QString(20, u' ') + "13720-000  MG");
  EXPECT_EQ(page().text(20).mid(65), QStringLiteral("PR-0091"));
  EXPECT_EQ(page().text(31), QString());
}

TEST_F(DrovaluneForm, TextsLongerThanTheirPlaceStopBeforeTheNextItem) {
  DuplicataDrovalune d = duplicata();
  // Every text here is longer than the room before the next item.
  d.numeroTitulo = QStringLiteral("0020050001-AB");
  d.cidade = QStringLiteral("São José do Rio Pardo e Adjacências");
  d.cep = QStringLiteral("13720-000 CX 12");
  d.observacoes = {{"NOTA", "2005/2006/2007", "PARCELA", dec("1")}};
  d.representante = QString(60, u'R');
  imprimirDrovalune(printer, d, QString(), {});
  // Each cut text ends right before the next item's first character.
  EXPECT_EQ(page().textAt(11, 29, 11), QStringLiteral("002005000R$"));
  EXPECT_EQ(page().textAt(17, 39, 28), QStringLiteral("São José do Rio Pardo e Adj1"));
  EXPECT_EQ(page().textAt(17, 66, 13), QStringLiteral("13720-000 CSP"));
  EXPECT_EQ(page().text(13).left(26), QStringLiteral(" NOT2005/200PARC      1,00"));
  // The representative line has no item after it, yet it still ends at column 80: 28 leading
  // blanks plus 52 characters of "REPRESENTANTE.: " and the name.
  EXPECT_EQ(page().text(33).size(), 28 + 52);
}

}  // namespace
}  // namespace banking::printing::duplicatas
