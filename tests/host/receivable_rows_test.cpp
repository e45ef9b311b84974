// The host's row set of receivables for the boleto exports, on the demo data, and a demo run of one form.

#include <gtest/gtest.h>

#include "frame/exports.h"
#include "host/db/receivable_rows.h"
#include "platform/error.h"
#include "platform/matrix/matrix_printer.h"
#include "support/host_fixture.h"

namespace banking::testing {
namespace {

// The demo data is seeded and synced before each test, so the rows read are the demo receivables.
class ReceivableRows : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    seedDemo();
    sync();
  }
};

TEST_F(ReceivableRows, SelectsTheCompanysOpenReceivablesWithTheColumnsTheFormsRead) {
  // An empty key list selects every open receivable of company 1; 4712 is the first boleto number
  // and comes back as column numero_primeiro_boleto.
  host::ReceivableRowSet rows(db, {{}, 4712});
  rows.open();
  ASSERT_EQ(rows.rowCount(), 5);  // 9001 to 9005: not settled, no boleto yet, company 1
  QList<qint64> keys;
  for (int i = 0; i < rows.rowCount(); ++i) keys << rows.value(i, "SEQUENCIAL_TITULO_RECEBER").toLongLong();
  EXPECT_EQ(keys, (QList<qint64>{9001, 9002, 9003, 9004, 9005}));

  const struct {
    int row;
    const char* column;
    QVariant value;
  } expected[] = {
      {0, "numero_primeiro_boleto", 4712},
      {0, "DATA_VENCIMENTO", QDate(2026, 4, 1)},
      {0, "VALOR_DESCONTO", 24.69},
      {0, "CNPJ", "11.222.333/0001-81"},
      {0, "NOME_CGC_CLIENTE", "Mercado Bom Preço Ltda, 45.381.726/0001-50"},
      {0, "ENDERECO", "Rua Barão de Jaguara 1020"},  // no billing address: the main one
      {0, "CODIGO_CLIENTE_REPRESENTANTE", "101/7"},
      {0, "OBSERVACAO_ESPECIE", "COBRANCA SIMPLES - DUPLICATA MERCANTIL"},
      {2, "ENDERECO", "Avenida Deputado Eduardo Vicente Nasser 3300"},  // the billing address
      {2, "BAIRRO", "Vila Pereira"},
      {2, "CEP", "13720-410"},
      {2, "TAXA_ADICIONAL", 3.5},
      {3, "CODIGO_CLIENTE_REPRESENTANTE", "103/"},
      {4, "CNPJ_CLIENTE", "529.982.247-25"},
  };
  // The message names the row and column so a failing entry can be found in the table.
  for (const auto& e : expected) EXPECT_EQ(rows.value(e.row, e.column), e.value) << e.row << " " << e.column;
  EXPECT_TRUE(rows.value(3, "DATA_DESCONTO").isNull());
  // MORA is compared within a tolerance because it is a fraction, 0.0033 for row 2.
  EXPECT_NEAR(rows.value(2, "MORA").toDouble(), 0.0033, 1e-12);
  // With no keys asked for, nothing can be missing.
  EXPECT_TRUE(rows.missingKeys().isEmpty());
}

TEST_F(ReceivableRows, ListsKeysThatAreNotOpenReceivablesOfTheCompany) {
  // 9006 has its boleto already (reprinted when asked for), 9007 is settled, 9008 is company 2's.
  host::ReceivableRowSet rows(db, {{9008, 9006, 9007, 123}, 1});
  rows.open();
  ASSERT_EQ(rows.rowCount(), 1);
  EXPECT_EQ(rows.value(0, "SEQUENCIAL_TITULO_RECEBER").toLongLong(), 9006);
  // missingKeys keeps the order the keys were given in and skips 9006, which was found; 123 is not
  // an open receivable of the company either.
  EXPECT_EQ(rows.missingKeys(), (QList<qint64>{9008, 9007, 123}));
}

TEST_F(ReceivableRows, NextBoletoNumberAndKeyLists) {
  EXPECT_EQ(host::nextBoletoNumber(db), 4712);
  exec(
      "UPDATE zelqa_fin.TITULO_RECEBER SET NUMERO_TITULO_BANCO = '99999-X' WHERE SEQUENCIAL_TITULO_RECEBER = "
      "9001");
  EXPECT_EQ(host::nextBoletoNumber(db), 4712);  // not all digits: not a boleto number of ours

  // Spaces around keys are trimmed and a repeated key is dropped, keeping first-seen order.
  EXPECT_EQ(host::parseReceivableKeys(" 9001, 9003,9001 "), (QList<qint64>{9001, 9003}));
  // Refused: empty input, a trailing comma, letters, negative and zero keys, another separator,
  // extra words, and a sixteen-digit key.
  for (const char* bad : {"", "9001,", "abc", "-5", "0", "1;2", "9001 OR 1=1", "1234567890123456"})
    EXPECT_THROW(host::parseReceivableKeys(QString::fromLatin1(bad)), Error) << bad;
}

TEST_F(ReceivableRows, TheDemoPrintsTheInvoiceLinesOfAReceivableWithTwoInvoices) {
  host::ReceivableRowSet rows(db, {{9004}, 4712});
  matrix::MatrixPrinter printer(ui);
  // Keep accepts every document without sending it anywhere, so the pages stay readable through
  // printer.document().
  struct Keep : matrix::MatrixOutput {
    QString destination() const override { return QStringLiteral("memória"); }
    bool deliver(const matrix::Document&) override { return true; }
  };
  printer.setOutput(std::make_unique<Keep>());
  frame::HostRowSet* rowSet = &rows;
  matrix::MatrixPrinter* component = &printer;
  // The export takes the addresses of base-class pointers to the row set and the printer.
  ex_imprime_boletos_nota_saida_credinosp(&rowSet, &component);
  const matrix::Page& page = printer.document().pages.at(0);
  // Both invoices of 9004 appear on one line, joined by a slash.
  EXPECT_EQ(page.text(15), QStringLiteral("Nota Fiscal: 1003/1004"));
  EXPECT_EQ(page.text(22), QStringLiteral("  Caixa Postal 2210 - Centro"));
  EXPECT_EQ(page.textAt(9, 61, 9), QStringLiteral("12.345,67"));  // last column 69
  // The export itself marks the receivable: it takes number 4712 and situation I.
  EXPECT_EQ(scalar("SELECT NUMERO_TITULO_BANCO || SITUACAO FROM zelqa_fin.TITULO_RECEBER "
                   "WHERE SEQUENCIAL_TITULO_RECEBER = 9004"),
            QVariant("4712I"));
}

}  // namespace
}  // namespace banking::testing
