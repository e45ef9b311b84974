#include <gtest/gtest.h>

#include "retorno/return_test_support.h"

namespace banking::testing {
namespace {

// Return files as they arrive from outside: the items D701 and D702 await their return.
class Cnab240BadInput : public ReturnFixture {
 protected:
  void SetUp() override {
    ReturnFixture::SetUp();
    addItem(701, 1701, 2701);
    addItem(702, 1702, 2702);
  }
  static QString fixture(const char* name) { return QStringLiteral(BANKING_FIXTURES "/retorno/") + name; }
};

TEST_F(Cnab240BadInput, FilesThatStillHoldPaymentsAreReadToTheirEnd) {
  const struct {
    const char* file;
    QStringList items;
  } cases[] = {
      {"lf_line_ends.ret", {"701", "702"}},
      {"byte_order_mark.ret", {"701", "702"}},  // the mark only shifts the file header
      {"missing_trailers.ret", {"701", "702"}},
      // A Segment A that ends after its first occurrence code, lines too short to have a segment, and a
      // Segment A followed by 160 characters more.
      {"short_and_long_lines.ret", {"701", "702"}},
      {"empty.ret", {}},
      {"not_cnab.ret", {}},
      {"binary.ret", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ui.clear();
    readFile(fixture(c.file));
    EXPECT_TRUE(errorForms().isEmpty()) << errorForms().join(u'\n').toStdString();
    EXPECT_EQ(column("NUMERO_PAGAMENTO"), c.items);
    EXPECT_EQ(screen->fileKindCaption(), QStringLiteral("Confirmação de Pagamentos"));
    EXPECT_TRUE(screen->processButtonEnabled());
  }
  readFile(fixture("short_and_long_lines.ret"));
  EXPECT_EQ(cell(0, "IR1"), QVariant(QStringLiteral("00")));
  EXPECT_EQ(cell(0, "IR2"), QVariant());
  EXPECT_EQ(cell(1, "VALOR_PAGAMENTO"), QVariant(200));
}

TEST_F(Cnab240BadInput, ValuesThatCannotBeConvertedEndTheReadWithTheRowsPostedSoFar) {
  const struct {
    const char* file;
    QStringList items;
    const char* message;
  } cases[] = {
      // Line 5 ends at position 120, before its amount.
      {"truncated.ret", {"701"}, "linha 5, posições 163 a 177: \"\" não é um valor válido"},
      {"letters_in_amount.ret",
       {"701"},
       "linha 5, posições 163 a 177: \"00000000002O000\" não é um valor válido"},
      {"invalid_payment_date.ret", {}, "linha 3, posições 155 a 162: \"31022026\" não é uma data válida"},
      // A number column of the grid cannot hold letters either.
      {"letters_in_bank.ret", {"701"}, "linha 5, posições 021 a 023: \"34X\" não é um número válido"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ui.clear();
    readFile(fixture(c.file));
    ASSERT_EQ(errorForms().size(), 1);
    EXPECT_TRUE(errorForms().first().contains(QString::fromUtf8(c.message)))
        << errorForms().first().toStdString();
    EXPECT_EQ(column("NUMERO_PAGAMENTO"), c.items);
    EXPECT_FALSE(screen->processButtonEnabled()) << "a read that ended early offers no processing";
  }
}

TEST_F(Cnab240BadInput, FilesThatCannotBeReadAreReportedWithoutRows) {
  // A "line" longer than any record: a file without line ends, or not a text file at all.
  const QString noLineEnds = dir.filePath(QStringLiteral("sem_quebras.ret"));
  QFile file(noLineEnds);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  for (int i = 0; i < 400; ++i) file.write(QString(detail(u'A').put(74, QStringLiteral("D701"))).toLatin1());
  file.close();

  const struct {
    QString path;
    const char* message;
  } cases[] = {
      {noLineEnds, "não é um arquivo retorno: a linha 1 tem mais de 65536 caracteres"},
      {dir.filePath(QStringLiteral("nao_existe.ret")), "Não foi possível abrir o arquivo"},
      {dir.path(), "Não foi possível abrir o arquivo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    ui.clear();
    readFile(c.path);
    ASSERT_EQ(errorForms().size(), 1);
    EXPECT_TRUE(errorForms().first().contains(QString::fromUtf8(c.message)))
        << errorForms().first().toStdString();
    EXPECT_EQ(grid().recordCount(), 0);
    EXPECT_FALSE(screen->processButtonEnabled());
  }
}

TEST_F(Cnab240BadInput, ADatabaseFailureWhileMatchingIsReportedNotTakenForAnUnmatchedLine) {
  exec(QStringLiteral("ALTER TABLE zelqa_fin.ITEM_PAGAMENTO_ELETRONICO RENAME TO ITEM_PAGAMENTO_ANTIGO"));
  readFile(fixture("lf_line_ends.ret"));
  ASSERT_EQ(errorForms().size(), 1);
  const QString technical = ui.events().last().detail;
  EXPECT_TRUE(technical.contains(QStringLiteral("no such table"))) << technical.toStdString();
  EXPECT_FALSE(screen->processButtonEnabled());
}

}  // namespace
}  // namespace banking::testing
