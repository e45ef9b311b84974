/*
 * Shared fixture for the boleto export tests. It provides an in-memory host database with a
 * configuration row and five receivables, a row set with the columns the exports read, and a
 * printer whose pages go to a RecordingOutput. A test builds rows with standardRow, adds them with
 * addRow, runs an export through print, then reads page() and output->delivered for what was
 * printed. mark() shows how each receivable was updated in the database.
 */
#pragma once

#include <QDate>
#include <QMap>

#include "frame/exports.h"
#include "host/db/memory_row_set.h"
#include "platform/matrix/matrix_printer.h"
#include "support/host_fixture.h"

namespace banking::testing {

// Keeps the pages it is given; accepts them or declines them as told.
class RecordingOutput : public matrix::MatrixOutput {
 public:
  // accept sets deliver's return value, so a test can make the output decline the document.
  explicit RecordingOutput(bool accept = true) : accept_(accept) {}
  QString destination() const override { return QStringLiteral("memória"); }
  bool deliver(const matrix::Document& document) override {
    // The document is recorded even when declined, so a test can see what was offered.
    delivered.append(document);
    return accept_;
  }
  // Public so tests read it through the fixture's output pointer.
  QList<matrix::Document> delivered;

 private:
  bool accept_;
};

// The columns the host's row set of receivables carries for the boleto exports.
inline const QStringList kBoletoColumns{"numero_primeiro_boleto",
                                        "SEQUENCIAL_TITULO_RECEBER",
                                        "DATA_VENCIMENTO",
                                        "DATA_EMISSAO",
                                        "NUMERO_TITULO",
                                        "VALOR",
                                        "MORA_DIARIA",
                                        "MORA",
                                        "VALOR_DESCONTO",
                                        "DATA_DESCONTO",
                                        "VALOR_MINIMO_BOLETO",
                                        "TAXA_ADICIONAL",
                                        "observacao_especie",
                                        "CNPJ",
                                        "NOME_CGC_CLIENTE",
                                        "RAZAO_SOCIAL",
                                        "CNPJ_CLIENTE",
                                        "ENDERECO",
                                        "BAIRRO",
                                        "CEP",
                                        "CIDADE",
                                        "UF",
                                        "CODIGO_CLIENTE_REPRESENTANTE",
                                        "CODIGO_CLIENTE",
                                        "CODIGO_REPRESENTANTE"};

// A receivable as the host hands it over, with a distinct value in every column.
inline QMap<QString, QVariant> standardRow(qint64 key = 1) {
  // key selects the receivable, and the default of 1 matches one of the five rows SetUp inserts.
  // CNPJ holds a number whose check digits are valid.
  return {{"numero_primeiro_boleto", 500},
          {"SEQUENCIAL_TITULO_RECEBER", key},
          {"DATA_VENCIMENTO", QDate(2026, 4, 1)},
          {"DATA_EMISSAO", QDate(2026, 3, 2)},
          {"NUMERO_TITULO", "001001-1"},
          {"VALOR", 1234.56},
          {"MORA_DIARIA", 1.23},
          {"MORA", 0.0033},
          {"VALOR_DESCONTO", 24.69},
          {"DATA_DESCONTO", QDate(2026, 3, 25)},
          {"VALOR_MINIMO_BOLETO", 2000.0},
          {"TAXA_ADICIONAL", 3.5},
          {"observacao_especie", "COBRANCA SIMPLES"},
          {"CNPJ", "11.222.333/0001-81"},
          {"NOME_CGC_CLIENTE", "Mercado Bom Preço Ltda, 45.381.726/0001-50"},
          {"RAZAO_SOCIAL", "Mercado Bom Preço Ltda"},
          {"CNPJ_CLIENTE", "45.381.726/0001-50"},
          {"ENDERECO", "Rua Barão de Jaguara 1020"},
          {"BAIRRO", "Centro"},
          {"CEP", "13015-001"},
          {"CIDADE", "Campinas"},
          {"UF", "SP"},
          {"CODIGO_CLIENTE_REPRESENTANTE", "101/7"},
          {"CODIGO_CLIENTE", 101},
          {"CODIGO_REPRESENTANTE", 7}};
}

// The module synced to an in-memory host database with the configuration row and receivables 1 to 5
// (open, no boleto number), a row set and a printer whose output records the pages.
class BoletoFixture : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    exec(
        "INSERT INTO zelqa.CONFIG_ZELQA (VALIDAR_CNPJ_CPF, OBRIGATORIO_BANCO_PAGAR, CODIGO_COOPERATIVA) "
        "VALUES (0, 0, '0001')");
    // Each receivable starts with no NUMERO_TITULO_BANCO, so mark(key) reads "-/A" until an export
    // changes it.
    for (int key = 1; key <= 5; ++key)
      exec(
          "INSERT INTO zelqa_fin.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, "
          "NUMERO_TITULO, VALOR, SITUACAO) VALUES (?, 1, 101, ?, 100, 'A')",
          {key, QStringLiteral("T%1").arg(key)});
    // Runs after the inserts, so the synced module sees the configuration and the receivables.
    sync();
    // Set before any addRow, because addRow writes values in kBoletoColumns order.
    rows.setColumns(kBoletoColumns);
    auto out = std::make_unique<RecordingOutput>();
    // The raw pointer is taken before ownership moves to printer. It stays usable for as long as
    // the printer member lives.
    output = out.get();
    printer.setOutput(std::move(out));
  }

  void addRow(const QMap<QString, QVariant>& values) {
    QVariantList row;
    // A column missing from values yields QMap::value's default, an invalid QVariant, so that cell
    // reads as empty.
    for (const QString& column : kBoletoColumns) row << values.value(column);
    rows.addRow(row);
  }

  void print(BoletoExportFn routine) {
    // The export routine takes pointers to pointers, so locals hold the two addresses it needs.
    frame::HostRowSet* rowSet = &rows;
    matrix::MatrixPrinter* component = &printer;
    routine(&rowSet, &component);
  }

  // The receivable's boleto number and situation, as "number/situation".
  QString mark(int key) {
    // COALESCE turns a NULL boleto number into "-", so an untouched receivable reads "-/A".
    return QStringLiteral("%1/%2").arg(
        scalar("SELECT COALESCE(NUMERO_TITULO_BANCO, '-') FROM zelqa_fin.TITULO_RECEBER WHERE "
               "SEQUENCIAL_TITULO_RECEBER = ?",
               {key})
            .toString(),
        scalar("SELECT SITUACAO FROM zelqa_fin.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ?", {key})
            .toString());
  }

  // Reads the printer's current document. Index 0 is the first page.
  const matrix::Page& page(int index = 0) const { return printer.document().pages.at(index); }

  host::MemoryRowSet rows;
  // ui comes from HostFixture, whose base part is built before this member, so it is ready here.
  matrix::MatrixPrinter printer{ui};
  // Non-owning. SetUp sets it, and printer owns the object.
  RecordingOutput* output = nullptr;
};

}  // namespace banking::testing
