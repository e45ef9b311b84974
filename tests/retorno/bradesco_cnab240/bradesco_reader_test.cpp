#include <gtest/gtest.h>

#include <QFile>

#include "frame/host_return_screen.h"
#include "retorno/malformed_returns.h"
#include "retorno/return_test_support.h"

namespace banking::testing {
namespace {

// A host database with bank 237 reading Bradesco's CNAB240 returns.
class BradescoCnab240Reader : public ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    exec(
        QStringLiteral("INSERT INTO zelqa_fin.BANCO (CODIGO_BANCO, NOME, RETORNO_PAGAMENTO_ELETRONICO) "
                       "VALUES (237, 'Bradesco', 'ex_processar_retorno_bradescocnab240')"));
    screen->codigoBanco = 237;
  }
};

// A PIX payment comes back as its Segment A, its Segment B and the PIX forms of Segments J (Segment A's own
// reference, 44 zeros for a barcode) and J-52 ("01" at 016-017): one grid row, from Segment A.
TEST_F(BradescoCnab240Reader, ListsAPixPaymentOnceFromItsSegmentA) {
  addItem(24003, 24003, 24103);
  addItem(24004, 24004, 24104);
  const auto pixJ = [](const QString& reference) {
    return detail(u'J')
        .put(15, QStringLiteral("000"))
        .put(18, QString(44, u'0'))
        .put(62, QStringLiteral("JOSE D AVILA CONCEICAO"))
        .put(145, QStringLiteral("21122026"))
        .put(153, QStringLiteral("000000000072000"))
        .put(183, reference);
  };
  const auto pixJ52 = [] { return detail(u'J').put(16, QStringLiteral("0152")); };
  read({
      fileHeader(),
      loteHeader(QStringLiteral("45")),
      paidSegmentA(QStringLiteral("D24003")),
      detail(u'B').put(15, QStringLiteral("02")),
      pixJ(QStringLiteral("D24003")),
      pixJ52(),
      loteTrailer(),
      // The same in a lote whose header does not say PIX: the repeated own reference shows the PIX form.
      loteHeader(QStringLiteral("20")),
      paidSegmentA(QStringLiteral("D24004")),
      pixJ(QStringLiteral("D24004")),
      pixJ52(),
      loteTrailer(),
      fileTrailer(),
  });
  EXPECT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
  EXPECT_EQ(column("NUMERO_PAGAMENTO"), (QStringList{"24003", "24004"}));
  EXPECT_EQ(column("FORMA_PAGAMENTO"), (QStringList{"45", "20"}));
  EXPECT_EQ(column("ID"), (QStringList{"1", "2"}));
  EXPECT_EQ(column("SITUACAO"), (QStringList{"OK", "OK"}));
}

// Bradesco's differences from the generic reader: a J-52 is known by "52" at 18-19 alone; the own reference
// is the number its digits make (leading zeros dropped), 0 when it has none.
TEST_F(BradescoCnab240Reader, KnowsJ52ByItsIdentifierAndReadsReferencesAsNumbers) {
  addItem(123, 1123, 2123);
  addItem(0, 1000, 2000);
  addItem(106, 1106, 2106);
  const auto boleto = [](const QString& reference) {
    return detail(u'J')
        .put(18, QStringLiteral("23791665000000867000"))
        .put(62, QStringLiteral("DISTRIBUIDORA IPE AMARELO"))
        .put(92, QStringLiteral("19122026"))
        .put(145, QStringLiteral("22122026"))
        .put(153, QStringLiteral("000000000086700"))
        .put(183, reference);
  };
  read({
      fileHeader(),
      loteHeader(QStringLiteral("31")),
      boleto(QStringLiteral("D000123")),
      // A J-52 with a character at 15 and a known reference at 183: passed over here, examined by the
      // generic reader.
      detail(u'J')
          .put(15, QStringLiteral("X"))
          .put(18, QStringLiteral("52"))
          .put(183, QStringLiteral("D106")),
      boleto(QStringLiteral("SEM NUMERO")),  // looked up as item 0
      loteTrailer(),
      fileTrailer(),
  });
  EXPECT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
  EXPECT_EQ(column("NUMERO_PAGAMENTO"), (QStringList{"123", "0"}));
  EXPECT_EQ(column("NUMERO_TITULO"), (QStringList{"1123", "1000"}));
  EXPECT_EQ(column("ID"), (QStringList{"1", "2"}));  // the J-52 is not counted
}

TEST_F(BradescoCnab240Reader, VerdictComesFromThePaymentDateAndTheFirstOccurrence) {
  const struct {
    const char* occurrences;
    const char* paymentDate;
    QVariant situacao;
    QVariant agendamento;
    QVariant dataPagamento;
  } cases[] = {
      {"00", "21122026", "OK", 0, QDate(2026, 12, 21)},
      {"BD", "04012027", "OK", 1, QDate(2027, 1, 4)},
      {"AGAN", "21122026", "REJEITADO", 0, QVariant()},
      {"RJ", "        ", "REJEITADO", 0, QVariant()},
      {"00", "00000000", QVariant(), QVariant(), QVariant()},
      {"BS", "21122026", QVariant(), QVariant(), QVariant()},
      {"00BS", "21122026", "OK", 0, QDate(2026, 12, 21)},
  };
  QStringList lines{fileHeader(), loteHeader(QStringLiteral("41"))};
  for (int i = 0; i < int(std::size(cases)); ++i) {
    addItem(301 + i, 4001 + i, 5001 + i);
    lines << detail(u'A', QLatin1String(cases[i].occurrences))
                 .put(74, QStringLiteral("D%1").arg(301 + i))
                 .put(155, QLatin1String(cases[i].paymentDate))
                 .put(163, QStringLiteral("000000000010000"));
  }
  lines << loteTrailer() << fileTrailer();
  read(lines);
  EXPECT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
  ASSERT_EQ(grid().recordCount(), int(std::size(cases)));
  for (int i = 0; i < int(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].occurrences + std::string(" / ") + cases[i].paymentDate);
    EXPECT_EQ(cell(i, "SITUACAO"), cases[i].situacao);
    EXPECT_EQ(cell(i, "AGENDAMENTO"), cases[i].agendamento);
    EXPECT_EQ(cell(i, "DATA_PAGAMENTO"), cases[i].dataPagamento);
  }
  EXPECT_EQ(screen->fileKindCaption(), QStringLiteral("Confirmação de Pagamentos"));
  EXPECT_EQ(screen->confirmationKind(), 0);
  EXPECT_TRUE(screen->processButtonEnabled());
}

// Files that are not whole returns: refused with a clear message, never offered for processing.
TEST_F(BradescoCnab240Reader, FilesThatAreNotWholeReturnsAreRefused) {
  addItem(701, 1701, 2701);
  addItem(702, 1702, 2702);
  const auto reader =
      reinterpret_cast<ProcessarRetornoFn>(resolveModuleExport("ex_processar_retorno_bradescocnab240"));
  ASSERT_NE(reader, nullptr);
  const QString path = dir.filePath(QStringLiteral("retorno.ret"));
  for (const MalformedReturn& c : malformedReturns(QStringLiteral("D701"), QStringLiteral("D702"))) {
    SCOPED_TRACE(c.name);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.bytes);
    file.close();
    ui.clear();
    screen->Edit_Arquivo = path;
    screen->setFileKindCaption(QString());
    screen->setProcessButtonEnabled(true);
    reader(screen.get());

    ASSERT_EQ(errorForms().size(), 1);
    for (const QString& piece : c.pieces)
      EXPECT_TRUE(errorForms().first().contains(piece)) << errorForms().first().toStdString();
    EXPECT_TRUE(errorForms().first().contains(path)) << "the message names the file";
    EXPECT_EQ(column("NUMERO_PAGAMENTO"), (QStringList{"701", "702"}).mid(0, c.rowsKept));
    EXPECT_FALSE(screen->processButtonEnabled());
    EXPECT_EQ(screen->fileKindCaption().isEmpty(), !c.recognised);
  }
}

}  // namespace
}  // namespace banking::testing
