/*
 * Checks the in-memory return grid and the return-processing screen that fills it. The grid tests
 * fix the column contract (names, kinds, text widths), the edit cycle of open, append, set, post,
 * cancel and delete, row order over many rows, and a distinct caption per column in each
 * catalogue. The screen tests use ReturnFixture: they set the bank's reader name in the database,
 * click the read button, and inspect the messages collected by the fixture's ui. A last test seeds
 * the demo database and counts its occurrence descriptions.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

#include "platform/error.h"
#include "retorno/return_test_support.h"

namespace banking::testing {
namespace {

using ReturnScreen = ReturnFixture;
using host::ReturnGridColumn;

// Widths are only compared for Text columns; the other kinds are listed with 0 and that value is
// never checked.
TEST(ReturnGrid, HasTheColumnsOfTheReturnContractAndCutsTextsToTheirWidth) {
  const struct {
    const char* name;
    ReturnGridColumn::Kind kind;
    int width;
  } contract[] = {
      {"ID", ReturnGridColumn::Number, 0},
      {"SITUACAO", ReturnGridColumn::Text, 26},
      {"CGC", ReturnGridColumn::Text, 26},
      {"FORNECEDOR", ReturnGridColumn::Text, 26},
      {"BANCO", ReturnGridColumn::Number, 0},
      {"AGENCIA", ReturnGridColumn::Text, 26},
      {"DIGITO_AGENCIA", ReturnGridColumn::Text, 26},
      {"CONTA_CORRENTE", ReturnGridColumn::Number, 0},
      {"DIGITO_CONTA_CORRENTE", ReturnGridColumn::Text, 26},
      {"CAMPO_TOTAL", ReturnGridColumn::Text, 51},
      {"NUMERO_PAGAMENTO", ReturnGridColumn::Text, 26},
      {"VALOR_DOCUMENTO", ReturnGridColumn::Number, 0},
      {"VALOR_PAGAMENTO", ReturnGridColumn::Number, 0},
      {"TIPO_DOCUMENTO", ReturnGridColumn::Number, 0},
      {"FORMA_PAGAMENTO", ReturnGridColumn::Number, 0},
      {"DATA_VENCIMENTO", ReturnGridColumn::Date, 0},
      {"DATA_PAGAMENTO", ReturnGridColumn::Date, 0},
      {"IR1", ReturnGridColumn::Text, 26},
      {"IR2", ReturnGridColumn::Text, 26},
      {"IR3", ReturnGridColumn::Text, 26},
      {"IR4", ReturnGridColumn::Text, 26},
      {"IR5", ReturnGridColumn::Text, 26},
      {"NUMERO_TITULO", ReturnGridColumn::Text, 26},
      {"TIPO", ReturnGridColumn::Text, 1},
      {"CODIGO_BANCO", ReturnGridColumn::Number, 0},
      {"ID_TITULO_PAGAR_MODALIDADE", ReturnGridColumn::Number, 0},
      {"PROCESSAR", ReturnGridColumn::Number, 0},
      {"AGENDAMENTO", ReturnGridColumn::Number, 0},
  };
  // The column contract is static, so it can be checked before the grid is opened.
  host::MemoryReturnGrid grid;
  ASSERT_EQ(grid.columnCount(), int(std::size(contract)));
  for (int i = 0; i < grid.columnCount(); ++i) {
    SCOPED_TRACE(contract[i].name);
    EXPECT_STREQ(grid.columnInfo(i).name, contract[i].name);
    EXPECT_EQ(grid.columnInfo(i).kind, contract[i].kind);
    if (contract[i].kind == ReturnGridColumn::Text) {
      EXPECT_EQ(grid.columnInfo(i).width, contract[i].width);
    }
    // Lookup by name ignores case: the lowercase name gives the same index.
    EXPECT_EQ(grid.column(QString::fromLatin1(contract[i].name).toLower()), i);
  }

  // Opening gives the placeholder row of the design, which a reader deletes.
  grid.open();
  // The placeholder row has ID 0 and a single blank in TIPO, and it must be deleted before any
  // real row is added.
  ASSERT_EQ(grid.recordCount(), 1);
  EXPECT_EQ(grid.value(0, QStringLiteral("ID")), QVariant(0));
  EXPECT_EQ(grid.value(0, QStringLiteral("TIPO")), QVariant(QStringLiteral(" ")));
  grid.deleteRow();
  EXPECT_TRUE(grid.isEmpty());

  // The edit is pending between append and post. asString reads the pending cells, and value reads
  // posted rows.
  grid.append();
  grid.setText(grid.column(QStringLiteral("FORNECEDOR")), QString(40, u'F'));
  grid.setText(grid.column(QStringLiteral("CAMPO_TOTAL")), QString(60, u'C'));
  grid.setText(grid.column(QStringLiteral("TIPO")), QStringLiteral("DX"));
  grid.setNumber(grid.column(QStringLiteral("BANCO")), text::Decimal::fromInt(341));
  grid.setNumber(grid.column(QStringLiteral("VALOR_PAGAMENTO")), *text::Decimal::parse(u"12.50"));
  grid.setDate(grid.column(QStringLiteral("DATA_PAGAMENTO")), QDate(2026, 12, 21));
  EXPECT_EQ(grid.asString(grid.column(QStringLiteral("BANCO"))), QStringLiteral("341"));
  // Numbers are printed without trailing zeros (12.50 gives 12.5), dates as dd/MM/yyyy, and an
  // unset cell as an empty string.
  EXPECT_EQ(grid.asString(grid.column(QStringLiteral("VALOR_PAGAMENTO"))), QStringLiteral("12.5"));
  EXPECT_EQ(grid.asString(grid.column(QStringLiteral("DATA_PAGAMENTO"))), QStringLiteral("21/12/2026"));
  EXPECT_EQ(grid.asString(grid.column(QStringLiteral("CONTA_CORRENTE"))), QString());
  // Putting text into a Number column throws instead of converting it.
  EXPECT_THROW(grid.setText(grid.column(QStringLiteral("BANCO")), QStringLiteral("341")), Error);
  grid.post();
  // After post, text is cut to its column's width: 40 F become 26, 60 C become 51, and DX becomes
  // D.
  EXPECT_EQ(grid.value(0, QStringLiteral("FORNECEDOR")), QVariant(QString(26, u'F')));
  EXPECT_EQ(grid.value(0, QStringLiteral("CAMPO_TOTAL")), QVariant(QString(51, u'C')));
  EXPECT_EQ(grid.value(0, QStringLiteral("TIPO")), QVariant(QStringLiteral("D")));
  // A posted number comes back as a double and an untouched cell as an invalid QVariant.
  EXPECT_EQ(grid.value(0, QStringLiteral("VALOR_PAGAMENTO")), QVariant(12.5));
  EXPECT_EQ(grid.value(0, QStringLiteral("DATA_PAGAMENTO")), QVariant(QDate(2026, 12, 21)));
  EXPECT_EQ(grid.value(0, QStringLiteral("CGC")), QVariant());

  grid.append();
  // cancel drops the pending append, so the count stays at the one posted row.
  grid.cancel();
  EXPECT_EQ(grid.recordCount(), 1);
  EXPECT_THROW(grid.column(QStringLiteral("NAO_EXISTE")), Error);
}

// Each row stores i - 1 as its ID, so row 0 holds -1 and negative numbers are exercised too. Even
// rows get a due date and odd rows leave it null, so nulls alternate across the whole range.
TEST(ReturnGrid, KeepsManyRowsInOrderAndDeletesOneFromTheMiddle) {
  // More rows than one chunk of storage holds, so that rows move across its edges when one is deleted.
  host::MemoryReturnGrid grid;
  grid.open();
  grid.deleteRow();
  const int id = grid.column(QStringLiteral("ID"));
  const int supplier = grid.column(QStringLiteral("FORNECEDOR"));
  const int due = grid.column(QStringLiteral("DATA_VENCIMENTO"));
  for (int i = 0; i < 10'000; ++i) {
    grid.append();
    grid.setNumber(id, text::Decimal::fromInt(i - 1));
    grid.setText(supplier, QStringLiteral("F%1").arg(i));
    if (i % 2 == 0) grid.setDate(due, QDate(2026, 1, 1).addDays(i));
    if (i == 0) {
      EXPECT_EQ(grid.asString(id), QStringLiteral("-1"));
    }
    grid.post();
  }
  // Deleting at record 100 leaves the cursor on 100, which now holds what was row 101.
  grid.setRecNo(100);
  grid.deleteRow();
  ASSERT_EQ(grid.recordCount(), 9'999);
  EXPECT_EQ(grid.recNo(), 100);
  // The sampled rows cover the first row, both sides of the deleted one, the last, and three
  // neighbours in a row. For example, row 100 now holds i = 101: ID 100, supplier F101 and a null
  // due date, since 101 is odd.
  for (const int row : {0, 99, 100, 4'094, 4'095, 4'096, 9'998}) {
    SCOPED_TRACE(row);
    const int i = row < 100 ? row : row + 1;  // the row it held before the delete
    const host::MemoryReturnGrid::Cells cells = grid.cells(row);
    EXPECT_EQ(cells.units(id), text::Decimal::fromInt(i - 1).units());
    EXPECT_EQ(cells.text(supplier), QStringLiteral("F%1").arg(i));
    EXPECT_EQ(cells.isNull(due), i % 2 != 0);
    EXPECT_EQ(grid.date(row, due), i % 2 == 0 ? QDate(2026, 1, 1).addDays(i) : QDate());
  }
  // 9,999 is one past the last row after the delete, so reading it throws.
  EXPECT_THROW(grid.cells(9'999), Error);
}

TEST(ReturnGrid, EveryColumnHasItsOwnCaptionInEveryLanguage) {
  // Source captions are the UTF-8 texts stored in the column table; returnGridCaption gives the
  // caption shown, as the check on column 1 shows.
  QStringList captions;
  for (int i = 0; i < host::MemoryReturnGrid::columnCount(); ++i) {
    const host::ReturnGridColumn& column = host::MemoryReturnGrid::columnInfo(i);
    ASSERT_NE(column.caption, nullptr) << column.name;
    captions << QString::fromUtf8(column.caption);
  }
  EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()).size(), captions.size()) << "captions repeat";
  EXPECT_EQ(host::returnGridCaption(host::MemoryReturnGrid::columnInfo(1)), QStringLiteral("Situação"));

  // Each catalogue is installed alone and removed before the next, so the translations of one
  // never mix with the other's.
  for (const char* catalogue : {":/i18n/banking_es.qm", ":/i18n/banking_en.qm"}) {
    SCOPED_TRACE(catalogue);
    QTranslator translator;
    ASSERT_TRUE(translator.load(QString::fromLatin1(catalogue)));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    QStringList translated;
    for (int i = 0; i < host::MemoryReturnGrid::columnCount(); ++i) {
      const host::ReturnGridColumn& column = host::MemoryReturnGrid::columnInfo(i);
      // An empty translate result means the catalogue has no entry for that caption in the banking
      // context.
      EXPECT_FALSE(translator.translate("banking", column.caption).isEmpty()) << column.caption;
      translated << host::returnGridCaption(column);
    }
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(QSet<QString>(translated.begin(), translated.end()).size(), translated.size());
  }
}

// The resolver wrapper records every export name the screen asks for and then delegates to the
// real module lookup.
TEST_F(ReturnScreen, CallsOnlyReadersOfTheReaderFamilyThatTheModuleExports) {
  const QString file = read({fileHeader(), fileTrailer()});
  QStringList asked;
  screen = std::make_unique<host::TF_Processar_Retorno>(db, ui, [&asked](const char* name) {
    asked << QString::fromLatin1(name);
    return resolveModuleExport(name);
  });
  screen->Edit_Arquivo = file;
  // Each case stores a reader name for every bank. It covers a null name, blanks, a name outside
  // the reader family, a name from a different family, two names, an uppercase name, a family name
  // the module lacks, and an unregistered bank.
  const struct {
    QVariant reader;
    qint64 bank;
    const char* message;
  } cases[] = {
      {QVariant(), 756, "O banco 756 não tem leitor de arquivo retorno cadastrado."},
      {QStringLiteral("  "), 756, "O banco 756 não tem leitor de arquivo retorno cadastrado."},
      {QStringLiteral("DBSync"), 756, "\"DBSync\" cadastrado para o banco 756 não é um leitor"},
      {QStringLiteral("ex_gera_pagamento_eletronico_cnab240"), 756, "não é um leitor de arquivo retorno"},
      {QStringLiteral("ex_processar_retorno_cnab240;DBSync"), 756, "não é um leitor de arquivo retorno"},
      {QStringLiteral("EX_PROCESSAR_RETORNO_CNAB240"), 756, "não é um leitor de arquivo retorno"},
      {QStringLiteral("ex_processar_retorno_citibank"), 756,
       "O módulo bancário não tem o leitor de arquivo retorno \"ex_processar_retorno_citibank\""},
      {QStringLiteral("ex_processar_retorno_cnab240"), 999, "Banco 999 não cadastrado."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reader.toString().toStdString());
    // The UPDATE has no WHERE, so all banks get the same reader name.
    exec(QStringLiteral("UPDATE zelqa_fin.BANCO SET RETORNO_PAGAMENTO_ELETRONICO = ?"), {c.reader});
    ui.clear();
    screen->codigoBanco = c.bank;
    // Every case fails with exactly one error, and no reader runs, so the file-kind caption stays
    // empty.
    EXPECT_FALSE(screen->b_lerClick());
    ASSERT_EQ(ui.texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(ui.texts(QStringLiteral("error")).first().contains(QString::fromUtf8(c.message)))
        << ui.texts(QStringLiteral("error")).first().toStdString();
    EXPECT_TRUE(screen->fileKindCaption().isEmpty()) << "no reader ran";
  }
  // Only the lowercase family name with nothing appended reaches the resolver. The unregistered
  // bank 999 is refused before any lookup.
  EXPECT_EQ(asked, QStringList{QStringLiteral("ex_processar_retorno_citibank")})
      << "only family names are looked up";

  // A missing bank or a missing file yields a warning, not an error, and the click still fails.
  screen->codigoBanco = 0;
  EXPECT_FALSE(screen->b_lerClick());
  screen->codigoBanco = 756;
  screen->Edit_Arquivo.clear();
  EXPECT_FALSE(screen->b_lerClick());
  EXPECT_EQ(ui.texts(QStringLiteral("warning")),
            (QStringList{QStringLiteral("Selecione o banco do arquivo retorno."),
                         QStringLiteral("Informe o arquivo retorno.")}));
}

TEST_F(ReturnScreen, ExplainsTheOccurrenceCodesFromTheBanksTableAndFindsItemsByModality) {
  // ZZ is registered only for bank 341, so on a bank-756 line it has no description.
  exec(QStringLiteral(
      "INSERT INTO zelqa_fin.OCORRENCIA_RETORNO (CODIGO_BANCO, DIGITO_BANCARIO, DESCRICAO) VALUES "
      "(756, '00', 'Crédito ou Débito Efetivado'), (756, 'BD', 'Inclusão Efetuada com Sucesso'), "
      "(341, 'ZZ', 'Outro banco')"));
  // The third number passed to addItem is the modality id that Q_LocalizaPagamento later looks up.
  addItem(801, 1801, 2801);
  read({fileHeader(), loteHeader(QStringLiteral("01")),
        detail(u'A', QStringLiteral("BD00ZZ"))
            .put(74, QStringLiteral("D801"))
            .put(155, QStringLiteral("21122026"))
            .put(163, QStringLiteral("100")),
        loteTrailer(), fileTrailer()});
  ASSERT_EQ(grid().recordCount(), 1);
  // The occurrence field BD00ZZ is read two characters at a time, in the order of the file, and
  // each code gets its description for bank 756.
  EXPECT_EQ(screen->Ocorrencias(0),
            (QStringList{QStringLiteral("BD - Inclusão Efetuada com Sucesso"),
                         QStringLiteral("00 - Crédito ou Débito Efetivado"),
                         QStringLiteral("ZZ - ocorrência não cadastrada para o banco")}));

  // Looking up modality 2801 gives payment 801; an unknown modality gives a null QVariant.
  EXPECT_EQ(screen->Q_LocalizaPagamento(2801), QVariant(801));
  EXPECT_TRUE(screen->Q_LocalizaPagamento(2999).isNull());
}

using ReturnDemo = HostFixture;

TEST_F(ReturnDemo, CnabBanksHaveTheFebrabanOccurrenceCodes) {
  seedDemo();
  EXPECT_EQ(scalar(QStringLiteral("SELECT DESCRICAO FROM zelqa_fin.OCORRENCIA_RETORNO "
                                  "WHERE CODIGO_BANCO = 756 AND DIGITO_BANCARIO = 'BD'")),
            QVariant(QStringLiteral("Inclusão Efetuada com Sucesso")));
  // Bank 1 must have exactly as many occurrence descriptions as bank 756.
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT COUNT(*) FROM zelqa_fin.OCORRENCIA_RETORNO WHERE CODIGO_BANCO = 1")),
      scalar(QStringLiteral("SELECT COUNT(*) FROM zelqa_fin.OCORRENCIA_RETORNO WHERE CODIGO_BANCO = 756")));
  // "BS", under the bank's security analysis, is explained for every bank that takes FEBRABAN codes.
  EXPECT_EQ(
      scalar(QStringLiteral("SELECT COUNT(*) FROM zelqa_fin.OCORRENCIA_RETORNO WHERE DIGITO_BANCARIO = 'BS' "
                            "AND DESCRICAO = 'Em análise de segurança: confira o extrato antes de pagar "
                            "novamente' AND CODIGO_BANCO IN (1, 33, 41, 341, 356, 399, 756)")),
      QVariant(7));
}

}  // namespace
}  // namespace banking::testing
