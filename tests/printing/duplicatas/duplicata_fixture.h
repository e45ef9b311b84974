#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "host/db/invoice_screen.h"
#include "platform/matrix/matrix_printer.h"
#include "support/host_fixture.h"

namespace banking::testing {

// Keeps the pages it is given; accepts them or declines them as told.
class KeepingOutput : public matrix::MatrixOutput {
 public:
  explicit KeepingOutput(bool accept = true) : accept_(accept) {}
  QString destination() const override { return QStringLiteral("memória"); }
  bool deliver(const matrix::Document& document) override {
    delivered.append(document);
    return accept_;
  }
  QList<matrix::Document> delivered;

 private:
  bool accept_;
};

// The module synced to a host database with two customers, invoices and receivables:
//   invoice 11 (number 1234) with receivables 101 (12.345,60) and 102, invoice 12 (number 1300) with 102
//   (so 102 belongs to two invoices) and 103, whose duplicata was printed already ('I');
//   invoice 13 (number 1400) of delivery list 5, whose receivable 104 belongs to the list;
//   invoice 14 (number 1500) with receivable 105 of a negative amount;
//   invoice 15 (number 1600) of delivery list 6 without receivables, invoice 16 (number 1700) of none.
// The host's invoice screen writes its file into a folder of the test.
class DuplicataFixture : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    exec(
        "INSERT INTO zelqa.CONFIG_ZELQA (VALIDAR_CNPJ_CPF, OBRIGATORIO_BANCO_PAGAR, CODIGO_COOPERATIVA, "
        "IMPRESSAO_VENCIMENTO_FAT) VALUES (0, 0, '0001', NULL)");
    exec(
        "INSERT INTO zelqa_fin.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, INSCRICAO_ESTADUAL, "
        "ENDERECO, NUMERO, BAIRRO, CIDADE, CEP, UF) VALUES "
        "(1, 'Mercado Bom Preço Ltda', 'J', '45.381.726/0001-50', '244.118.902.113', 'Rua Barão de Jaguara', "
        "'1020', 'Centro', 'Campinas', '13015-001', 'SP'), "
        "(2, 'João da Silva Araújo', 'F', '529.982.247-25', NULL, 'Rua Coronel Quirino', '88', 'Cambuí', "
        "'Campinas', '13025-000', 'SP')");
    exec(
        "INSERT INTO zelqa_fin.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (1, 'Duplicata "
        "mercantil')");
    exec(
        "INSERT INTO zelqa_mat.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, "
        "CODIGO_CLIENTE, "
        "DATA_EMISSAO, DATA_SAIDA) VALUES (11, 1, 1234, 1, '2026-03-09', '2026-03-10'), "
        "(12, 1, 1300, 1, '2026-03-09', '2026-03-11'), (13, 1, 1400, 2, '2026-03-12', '2026-03-12'), "
        "(14, 1, 1500, 2, '2026-03-12', '2026-03-12'), (15, 1, 1600, 2, '2026-03-12', '2026-03-12'), "
        "(16, 1, 1700, 2, '2026-03-12', '2026-03-12')");
    exec(
        "INSERT INTO zelqa_fin.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_CLIENTE, "
        "ID_ESPECIE_COBRANCA, NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, SITUACAO, "
        "SITUACAO_DUPLICATA) VALUES "
        "(101, 1, 1, 1, 'A-1', '2026-03-09', '2026-04-08', 12345.60, 'A', 'G'), "
        "(102, 1, 1, 1, 'A-2', '2026-03-09', '2026-05-08', 100, 'A', 'G'), "
        "(103, 1, 1, 1, 'B-1', '2026-03-09', '2026-04-08', 200, 'A', 'I'), "
        "(104, 1, 2, 1, 'R-1', '2026-03-12', '2026-04-11', 300, 'A', 'G'), "
        "(105, 1, 2, 1, 'N-1', '2026-03-12', '2026-04-11', -5, 'A', 'G')");
    exec(
        "INSERT INTO zelqa_fin.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
        "SEQUENCIAL_NOTA_SAIDA) "
        "VALUES (101, 11), (102, 11), (102, 12), (103, 12), (105, 14)");
    exec(
        "INSERT INTO zelqa_mat.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, NUMERO_ROMANEIO) VALUES (5, 1, "
        "5), (6, 1, 6)");
    exec(
        "INSERT INTO zelqa_mat.ROMANEIO_NOTA_SAIDA (SEQUENCIAL_ROMANEIO, SEQUENCIAL_NOTA_SAIDA) VALUES (5, "
        "13), (6, 15)");
    exec(
        "INSERT INTO zelqa_fin.ROMANEIO_TITULO_RECEBER (SEQUENCIAL_ROMANEIO, SEQUENCIAL_TITULO_RECEBER) "
        "VALUES (5, 104)");
    sync();
    tela = std::make_unique<host::InvoiceScreen>(db);
    tela->Arquivo_Duplicata = folder.filePath(QStringLiteral("Dup.txt"));
  }

  void TearDown() override {
    tela.reset();  // its handle of the connection goes before the connection
    HostFixture::TearDown();
  }

  // The duplicata state of receivables 101 to 105, as "101:G 102:G ...".
  QString estados() {
    QStringList out;
    for (int key = 101; key <= 105; ++key)
      out << QStringLiteral("%1:%2").arg(key).arg(
          scalar(
              "SELECT SITUACAO_DUPLICATA FROM zelqa_fin.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ?",
              {key})
              .toString());
    return out.join(u' ');
  }

  // A stand-in for lp that notes its arguments (one a line) in lp.args and accepts or refuses the job.
  QString lp(bool accept) {
    const QString path = folder.filePath(accept ? QStringLiteral("lp-ok") : QStringLiteral("lp-refuses"));
    QFile script(path);
    script.open(QIODevice::WriteOnly);
    script.write(
        QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(folder.filePath("lp.args")).toUtf8());
    script.write(accept ? "echo 'request id is duplicatas-7 (1 file(s))'\n"
                        : "echo 'lp: Error - The printer or class does not exist.' >&2\nexit 1\n");
    script.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
  }

  QByteArray read(const QString& name) {
    QFile file(folder.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder;
  std::unique_ptr<host::InvoiceScreen> tela;
};

}  // namespace banking::testing
